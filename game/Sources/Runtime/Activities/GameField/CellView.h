#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Media/Collider.h"
#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ShowChipCollectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ShowFlyChipsEffectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBombsView.h"
#include "game/Sources/Runtime/Activities/GameField/UpdateCollectibleIndicatorCommand.h"
#include "game/Sources/Runtime/Configuration/Board/CellLockType.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"
#include "game/Sources/Runtime/Configuration/CellConfiguration.h"
#include "game/Sources/Runtime/Configuration/CellUnlockScoreTableConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class LockCellCommand;
class UnlockCellCommand;
class RemoveCellWoodPlanksCommand;
class ShowCellWoodPlanksPreviewCommand;
class ChickenNestView;
class PlayHammerEffectCommand;
class PlayPepperBombEffectCommand;

// The templates of the parts few cells use, shared by every copy of a cell template: the
// planks views (one WoodPlanksView child per initial count), the two nest views, the two
// break effects, the five collectible indicators and the pepper-bomb rockets. A cell copies
// a part under itself the first time something asks for it; its copy is then the cell's own.
struct CellPartTemplates {
    Engine::Ref<Engine::GameObject> woodenPlanks;
    Engine::Ref<Engine::GameObject> chickenNest;
    Engine::Ref<Engine::GameObject> chickenNestBrown;
    Engine::Ref<Engine::GameObject> hammerBreak;
    Engine::Ref<Engine::GameObject> pepperBombBreak;
    Engine::Ref<Engine::GameObject> coinIndicator;
    Engine::Ref<Engine::GameObject> gemIndicator;
    Engine::Ref<Engine::GameObject> heartGemIndicator;
    Engine::Ref<Engine::GameObject> starGemIndicator;
    Engine::Ref<Engine::GameObject> sleepingTileIndicator;
    // The launch, removal and display commands with one rocket (PepperBombRockets.h).
    Engine::Ref<Engine::GameObject> pepperBombRockets;
};

// The engine component of one board cell, on the cell object beside (or above) its prism
// collider on the "Cell" layer: its coordinates, its one lock with the value that opens
// it, its planks, and the views and commands that show locks, collectibles and the
// highlight. Initialize sets it up from the cell's record; the lock type is only lowered
// afterwards. The planks, nest, break-effect and indicator getters make their part from
// m_partTemplates when the field is unset (and set the same part on the lock and planks
// commands where theirs is unset); without templates they return what the scene set.
class CellView final : public Engine::Behaviour {
public:
    // Set on the cell template.
    Engine::Ref<Client::Runtime::ChipsStackView> m_stackView;
    Engine::Ref<Client::Runtime::LockCellCommand> m_lockCellCommand;
    Engine::Ref<Client::Runtime::UnlockCellCommand> m_unlockCellCommand;
    Engine::Ref<Client::Runtime::ShowFlyChipsEffectCommand> m_showFlyChipsEffectCommand;
    Engine::Ref<Client::Runtime::RemoveCellWoodPlanksCommand> m_removeWoodPlanksCommand;
    Engine::Ref<ShowChipCollectCommand> m_showChipCollectCommand;
    Engine::Ref<ShowChipCollectCommand> m_showGemCollectCommand;
    Engine::Ref<ShowChipCollectCommand> m_showHeartGemCollectCommand;
    Engine::Ref<ShowChipCollectCommand> m_showStarGemCollectCommand;
    Engine::Ref<PlayChipRewardCommand> m_playSleepingTileReward;
    Engine::Ref<Engine::Collider> m_collider;
    Engine::Ref<Effects::Effect<>> m_goldenChipAppearanceEffect;
    Engine::Ref<Client::Runtime::PlayHammerEffectCommand> m_playHammerEffectCommand;
    Engine::Ref<Effects::Effect<>> m_startSwapEffect;
    Engine::Ref<Effects::Effect<>> m_endSwapEffect;
    // The highlight look; when unset, the material of the content's "HighlightMaterial".
    std::shared_ptr<Engine::Material> m_highlightMaterial;
    Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand> m_updateCoinIndicatorCommand;
    Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand> m_updateGemIndicatorCommand;
    Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand> m_updateHeartGemIndicatorCommand;
    Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand> m_updateStarGemIndicatorCommand;
    Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand> m_updateSleepingTileIndicatorCommand;
    Engine::Ref<Effects::Effect<>> m_hideGoldenPillarEffect;
    Engine::Ref<Engine::GameObject> m_woodenPlanks;
    Engine::Ref<Client::Runtime::ShowCellWoodPlanksPreviewCommand> m_showCellWoodPlanksPreviewCommand;
    Engine::Ref<Engine::Transform> m_cellContentParent;
    Engine::Ref<Client::Runtime::ChickenNestView> m_chickenNestView;
    Engine::Ref<Client::Runtime::ChickenNestView> m_chickenNestBrownView;
    Engine::Ref<Client::Runtime::PepperBombsView> m_pepperBombsView;
    Engine::Ref<Client::Runtime::HideCollectibleIndicatorsCommand> m_hideCollectibleIndicatorsCommand;
    // Reward flights of the gems; settable, may be unset.
    Engine::Ref<PlayChipRewardCommand> PlayStarGemReward;
    Engine::Ref<PlayChipRewardCommand> PlayHeartGemReward;
    Engine::Ref<PlayChipRewardCommand> PlayRegularGemReward;
    // Break effect of a pepper rocket; settable (SetPlayPepperBombEffectCommand), may be unset.
    Engine::Ref<Client::Runtime::PlayPepperBombEffectCommand> m_playPepperBombEffectCommand;
    // Shared by every copy of the template; parts are made from it on first use.
    std::shared_ptr<const CellPartTemplates> m_partTemplates;
    // Injected (Inject resolves them when bound; tests may set them).
    std::shared_ptr<const CellUnlockScoreTableConfiguration> m_cellUnlockScoreTable;
    std::shared_ptr<const LevelConfiguration> m_levelConfiguration;

    CellView() = default;
    CellView(const CellView& other);

    // Sets the cell up from its record: coordinates, the pepper bombs' total, and the first
    // lock rule that applies (score, score percent, score table, moves, rewarded video,
    // planks, nest, brown nest, pepper bombs), shown through LockCellCommand. A score-table
    // name the table lacks is logged and the rule counts as not set. Planks are held to
    // 1..MaxWoodNum and the initial planks to planks..MaxWoodNum, logged with level and cell.
    // A pepper-bomb cell whose bombs view has no launch command gets the rockets part with a
    // rocket per bomb before its lock is shown.
    void Initialize(const CellConfiguration& currentCellConfig, int initWoodenPlanks, int totalPepperBombs);
    void UnlockCell() noexcept { m_lockType = CellLockType::None; }
    void SetLockType(CellLockType lockType) noexcept { m_lockType = lockType; }

    const Client::Runtime::FieldCoordinates& FieldCoordinates() const noexcept { return m_fieldCoordinates; }
    void SetFieldCoordinates(Client::Runtime::FieldCoordinates coordinates) noexcept { m_fieldCoordinates = coordinates; }
    CellLockType LockType() const noexcept { return m_lockType; }
    int ScoreToUnlockCell() const noexcept { return m_scoreToUnlockCell; }
    int MovesToUnlockCell() const noexcept { return m_movesToUnlockCell; }
    int WoodPlanks() const noexcept { return m_woodPlanks; }
    void SetWoodPlanks(int planks) noexcept { m_woodPlanks = planks; }
    int InitWoodPlanks() const noexcept { return m_initWoodPlanks; }
    void SetInitWoodPlanks(int planks) noexcept { m_initWoodPlanks = planks; }
    const Engine::Ref<Client::Runtime::ChipsStackView>& ChipsStackView() const noexcept { return m_stackView; }
    const Engine::Ref<Client::Runtime::UnlockCellCommand>& UnlockCellCommand() const noexcept { return m_unlockCellCommand; }
    const Engine::Ref<Client::Runtime::LockCellCommand>& LockCellCommand() const noexcept { return m_lockCellCommand; }
    const Engine::Ref<Engine::Collider>& Collider() const noexcept { return m_collider; }
    const Engine::Ref<Client::Runtime::ShowFlyChipsEffectCommand>& ShowFlyChipsEffectCommand() const noexcept {
        return m_showFlyChipsEffectCommand;
    }
    const Engine::Ref<ShowChipCollectCommand>& ShowCoinCollectCommand() const noexcept { return m_showChipCollectCommand; }
    const Engine::Ref<ShowChipCollectCommand>& ShowGemCollectCommand() const noexcept { return m_showGemCollectCommand; }
    const Engine::Ref<ShowChipCollectCommand>& ShowHeartGemCollectCommand() const noexcept { return m_showHeartGemCollectCommand; }
    const Engine::Ref<ShowChipCollectCommand>& ShowStarGemCollectCommand() const noexcept { return m_showStarGemCollectCommand; }
    const Engine::Ref<PlayChipRewardCommand>& PlaySleepingTileReward() const noexcept { return m_playSleepingTileReward; }
    const Engine::Ref<Effects::Effect<>>& GoldenChipAppearanceEffect() const noexcept { return m_goldenChipAppearanceEffect; }
    const Engine::Ref<Effects::Effect<>>& StartSwapEffect() const noexcept { return m_startSwapEffect; }
    const Engine::Ref<Effects::Effect<>>& EndSwapEffect() const noexcept { return m_endSwapEffect; }
    const Engine::Ref<Effects::Effect<>>& HideGoldenPillarEffect() const noexcept { return m_hideGoldenPillarEffect; }
    // The planks holder; making it gives the lock and planks commands their views.
    const Engine::Ref<Engine::GameObject>& WoodenPlanks();
    const Engine::Ref<Client::Runtime::RemoveCellWoodPlanksCommand>& RemoveWoodPlanksCommand() const noexcept {
        return m_removeWoodPlanksCommand;
    }
    // The preview command, its planks views made.
    const Engine::Ref<Client::Runtime::ShowCellWoodPlanksPreviewCommand>& ShowCellWoodPlanksPreviewCommand();
    const Engine::Ref<Client::Runtime::PlayHammerEffectCommand>& PlayHammerEffectCommand();
    const Engine::Ref<Client::Runtime::PlayPepperBombEffectCommand>& PlayPepperBombEffectCommand();
    void SetPlayPepperBombEffectCommand(Engine::Ref<Client::Runtime::PlayPepperBombEffectCommand> command) noexcept {
        m_playPepperBombEffectCommand = std::move(command);
    }
    const Engine::Ref<Client::Runtime::ChickenNestView>& ChickenNestView();
    const Engine::Ref<Client::Runtime::ChickenNestView>& ChickenNestBrownView();
    const Engine::Ref<Engine::Transform>& CellContentParent() const noexcept { return m_cellContentParent; }
    const Engine::Ref<Client::Runtime::PepperBombsView>& PepperBombsView() const noexcept { return m_pepperBombsView; }
    const Engine::Ref<Client::Runtime::HideCollectibleIndicatorsCommand>& HideCollectibleIndicatorsCommand() const noexcept {
        return m_hideCollectibleIndicatorsCommand;
    }
    const Engine::Ref<Engine::GameObject>& CellContent() const noexcept { return m_cellContent; }
    void SetCellContent(Engine::Ref<Engine::GameObject> content) noexcept { m_cellContent = std::move(content); }

    // The indicator to run for the cell: that of the uppermost coin, gem or sleeping tile of
    // the stack (remembered when the stack now holds none), for kinds the level targets, in
    // the order coins, gems, heart gems, star gems, sleeping tiles; the coin indicator else.
    Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand> UpdateCollectibleIndicatorCommand();
    const Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand>& UpdateCoinIndicatorCommand();
    const Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand>& UpdateGemIndicatorCommand();
    const Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand>& UpdateHeartGemIndicatorCommand();
    const Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand>& UpdateStarGemIndicatorCommand();
    const Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand>& UpdateSleepingTileIndicatorCommand();

    // Switches the highlight; raises Highlight only on a change.
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const noexcept { return m_highlighted; }
    Engine::Event<bool>& Highlight() noexcept { return m_highlight.event; }

    // The renderer of the content's direct child "CellModel", the material of the child
    // "HighlightMaterial" and the effect of the child "RemoveLockedSequence", found on first
    // use and kept.
    Engine::Ref<Engine::Renderer> Renderer();
    std::shared_ptr<Engine::Material> HighlightMaterial();
    Engine::Ref<Effects::Effect<>> UnlockEffect();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CellView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    struct HighlightEvent {
        Engine::Event<bool> event;
        HighlightEvent() = default;
        HighlightEvent(const HighlightEvent&) {}
        HighlightEvent& operator=(const HighlightEvent&) { return *this; }
    };
    static constexpr Chip kNoCollectible = u'\xFFFF';
    static constexpr int kMaxWoodNum = 3;

    // Holds the planks to 1..3 and the initial planks to planks..3, with one log line.
    void ClampPlanks(int& planks, int& initial) const;
    // A copy of the part template under the cell, keeping the template's name; null without one.
    Engine::GameObject* CopyPart(const Engine::Ref<Engine::GameObject>& part);
    void MakeWoodenPlanks();
    void MakeNest(Engine::Ref<Client::Runtime::ChickenNestView>& field, bool brown);
    // The rockets part under the bombs view, made once from the template, with `count` rockets.
    void MakePepperBombRockets(int count);
    const Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand>& Indicator(
        Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand>& field, Engine::Ref<Engine::GameObject> CellPartTemplates::*part);

    Engine::Ref<Engine::Renderer> m_renderer;
    Engine::Ref<Engine::GameObject> m_cellContent;
    Engine::Ref<Effects::Effect<>> m_unlockEffect;
    Engine::Ref<Engine::GameObject> m_pepperBombRockets;
    Client::Runtime::FieldCoordinates m_fieldCoordinates;
    CellLockType m_lockType = CellLockType::None;
    int m_scoreToUnlockCell = 0;
    int m_movesToUnlockCell = 0;
    int m_woodPlanks = 0;
    int m_initWoodPlanks = 0;
    bool m_highlighted = false;
    Chip m_lastCollectible = kNoCollectible;
    HighlightEvent m_highlight;
};

} // namespace Client::Runtime
