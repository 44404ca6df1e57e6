#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/ApplyHammerPowerupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterTooltipBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupHintsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupHudBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupNumberChangedRunners.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupPressHandlerBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/ShowPowerupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/ShufflePowerupPressHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelStateRunners.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"

namespace Client::Runtime {

// The game field's booster bar, built by code over the playable board (GameFieldPlay): the
// three buttons (view, display tree, press tree and click runner, count-changed runner, the
// tooltip trees), the HUD trees, the hammer's and the hand's cancel bars with their cancel
// buttons, the hammer's input handler (joined to CurrentInputModeState), its cell-selected
// runner and strike tree, and the hint tree with a hint effect per button under
// BRCChangedRunner (restarting, so each new hand restarts the cooldown). docs/architecture/
// boosters.md lists which control or runner starts which tree. The hand booster's own input
// and trees join the parts left for it (HandCancelUi, HandCancel, CurrentInputModeState's
// hand handler).
struct BoosterBar {
    struct Services {
        std::shared_ptr<PlayerProfile> Profile;
        std::shared_ptr<IConfigurationProvider<GameConfiguration>> Configuration;
        std::shared_ptr<GameModeState> GameMode;      // none: a journey state
        std::shared_ptr<ShopActiveState> Shop;        // none: a fresh state
        std::shared_ptr<UsedPowerups> Used;           // none: a fresh record
        std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> Sender; // none: no analytics
        std::shared_ptr<Analytics::SendShopOpenAnalyticsEventCommand> ShopOpen; // none: no Store_Open
        BoosterUseRecord::SoundPlayer Sounds{};
        BoosterUseRecord::HapticPlayer Haptics{};
        std::shared_ptr<HapticsConfigurationProvider> HapticsTable{};
        Engine::Ref<AdditionalCellDestroyerBehaviorTree> CellHit{}; // the hammer's hit
        Engine::Ref<DangerEffectBehaviorTree> Danger{};
        Engine::Ref<SoftCurrencyCounterViewState> CoinCounter{};
        // The rest of the HUD the boosters hide: the coin counter, the target panel, the
        // settings button (none: made here, empty).
        Engine::Ref<Engine::GameObject> CoinCounterObject{};
        Engine::Ref<Engine::GameObject> TargetPanel{};
        Engine::Ref<Engine::GameObject> SettingsButton{};
    };

    struct ButtonParts {
        Engine::Ref<Engine::GameObject> Object;
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<PowerupView> View;
        Engine::Ref<Engine::GameObject> Locked;
        Engine::Ref<Engine::TextLabel> UnlockedLevelText;
        Engine::Ref<ShowPowerupBehaviorTree> Show;
        Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> Press;
        Engine::Ref<BehaviorTree::Engine::ButtonRunner> PressRunner;
        Engine::Ref<BehaviorTree::Engine::BaseRunner> CountRunner;
        Engine::Ref<Engine::GameObject> Tooltip;
        Engine::Ref<ShowBoosterTooltipBehaviorTree> ShowTooltip;
        Engine::Ref<HideBoosterUnlockTooltipBehaviorTree> HideTooltip;
        Engine::Ref<Effects::Effect<>> Hint;
    };

    Services Parts;
    Engine::Ref<Engine::GameObject> Root;
    Engine::Ref<Engine::GameObject> Bar; // the booster bar
    ButtonParts Hammer;
    ButtonParts Shuffle;
    ButtonParts Hand;
    Engine::Ref<HideUiOnPowerupActivationBehaviorTree> HideUi;
    Engine::Ref<ShowUiAfterPowerupBehaviorTree> ShowUi;
    Engine::Ref<Engine::GameObject> HammerCancelUi;
    Engine::Ref<Effects::Effect<>> HammerCancelUiAppearance;
    Engine::Ref<CancelHammerPowerupBehaviorTree> HammerCancel;
    Engine::Ref<Engine::Button> HammerCancelButton;
    Engine::Ref<Engine::GameObject> HandCancelUi;
    Engine::Ref<Effects::Effect<>> HandCancelUiAppearance;
    Engine::Ref<CancelHandPowerupBehaviorTree> HandCancel;
    Engine::Ref<Engine::Button> HandCancelButton;
    Engine::Ref<HammerPowerupInputHandler> HammerInput;
    Engine::Ref<HammerPowerupCellSelectedRunner> HammerRunner;
    Engine::Ref<ApplyHammerPowerupBehaviorTree> HammerStrike;
    Engine::Ref<Effects::Effect<>> StartHammerEffect;
    Engine::Ref<Effects::Effect<>> EndHammerEffect;
    Engine::Ref<PowerupHintsBehaviorTree> Hints;
    Engine::Ref<BRCChangedRunner> HintsRunner;

    // Builds the bar under `parent` over the play's states and runners; every button drawn once.
    static std::unique_ptr<BoosterBar> Build(GameFieldPlay& play, const GameFieldBoard& board, Engine::Transform* parent,
                                             Services services);

    const ButtonParts& Of(BoosterType type) const;
};

} // namespace Client::Runtime
