#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Board/CellLockType.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class CellView;
class ChickenNestView;
class PepperBombsView;
class WoodPlanksView;

// Shows a cell's lock with the value that opens it. The lock objects left unset are looked
// up once, at the start of the first Execute, as direct children of the cell content
// ("CellModel", "ScoreLocked", "MovesLocked", "RVLocked") and of the lock objects (their
// plain and transparent models, "RVLoopEffect", the labels "ScoreTarget", "MovesTarget").
// A lock object whose children are made on first use (DeferredChildren) makes them when its
// lock is first shown, and its children are looked up then.
// With n chips of spacing d on the cell:
// - score locks and the moves lock: the label shows the value; the lock moves n*d along -z,
//   and back d/2 with an AttachToTarget on the top chip (offset in world z) when n >= 1;
//   the plain model shows exactly when n = 0, the transparent one when n > 0;
// - the rewarded-video lock: placed the same, never attached, its shake looping;
// - planks: the view for the initial planks with "InitialState" 3 - planks left;
// - nests: the nest view's Show, the cell model hidden;
// - pepper bombs: the bombs view's show effect, and its display of the bombs on the cell.
// A lock type outside 1 to 9 shows nothing.
class LockCellCommand final : public Commands::Engine::NoResponseComponentCommand<CellLockType, int> {
public:
    Engine::Ref<Engine::GameObject> m_cellModel;
    Engine::Ref<Engine::GameObject> m_scoreLock;
    Engine::Ref<Engine::GameObject> m_scoreLockModel;
    Engine::Ref<Engine::GameObject> m_scoreLockModelTransparency;
    Engine::Ref<Engine::GameObject> m_movesLock;
    Engine::Ref<Engine::GameObject> m_movesLockModel;
    Engine::Ref<Engine::GameObject> m_movesLockModelTransparency;
    Engine::Ref<Engine::GameObject> m_adLock;
    Engine::Ref<Engine::GameObject> m_adLockModel;
    Engine::Ref<Engine::GameObject> m_adLockModelTransparency;
    Engine::Ref<Effects::Effect<>> m_adLockShakeEffect;
    Engine::Ref<Engine::TextLabel> m_targetScoreText;
    Engine::Ref<Engine::TextLabel> m_targetMovesText;
    Engine::Ref<CellView> m_cellView;
    std::vector<Engine::Ref<WoodPlanksView>> m_woodViews; // index = initial planks - 1
    Engine::Ref<Client::Runtime::ChickenNestView> m_chickenNestView;
    Engine::Ref<Client::Runtime::ChickenNestView> m_chickenNestBrownView;
    Engine::Ref<Client::Runtime::PepperBombsView> m_pepperBombsView;

    void Execute(CellLockType lockType, int value) override;

    // What the last Execute showed (None before any).
    CellLockType ShownLock() const noexcept { return m_shownLock; }
    int ShownValue() const noexcept { return m_shownValue; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LockCellCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void LookUpChildren();
    // The unset children of the lock object of `lock` (Score: the score locks' object).
    void LookUpLock(CellLockType lock);
    void MakeLock(const Engine::Ref<Engine::GameObject>& object, CellLockType lock);
    // Moves `lock` above the chips and shows the model for their count; attaches it to the
    // top chip when asked and the cell holds chips.
    void Place(Engine::GameObject& lock, const Engine::Ref<Engine::GameObject>& model,
               const Engine::Ref<Engine::GameObject>& transparent, bool attach);

    bool m_lookedUp = false;
    CellLockType m_shownLock = CellLockType::None;
    int m_shownValue = 0;
};

// Opens the cell: lock type None, the cell's unlock effect played, the content's
// "CellModel" (found on first use) shown.
class UnlockCellCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<CellView> m_cellView;
    Engine::Ref<Engine::GameObject> m_unlockCell;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UnlockCellCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
