#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/CellLockType.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

class CellView;

// Shows a cell's lock with the value that opens it: the cell content's lock object
// ("ScoreLocked", "MovesLocked", "RVLocked") is activated and, while the cell holds chips,
// moved along -z above them; planks activate the cell's planks holder; a nest hides the
// content's "CellModel"; pepper bombs play their view's show effect. A lock type outside
// 1 to 9 shows nothing. The lock models, labels and animations come with the level session.
class LockCellCommand final : public Commands::Engine::NoResponseComponentCommand<CellLockType, int> {
public:
    Engine::Ref<CellView> m_cellView;

    void Execute(CellLockType lockType, int value) override;

    // What the last Execute showed (None before any).
    CellLockType ShownLock() const noexcept { return m_shownLock; }
    int ShownValue() const noexcept { return m_shownValue; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LockCellCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    CellLockType m_shownLock = CellLockType::None;
    int m_shownValue = 0;
};

// Opens the cell: lock type None, the content's "RemoveLockedSequence" effect played when
// there is one, the content's "CellModel" shown.
class UnlockCellCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<CellView> m_cellView;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UnlockCellCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
