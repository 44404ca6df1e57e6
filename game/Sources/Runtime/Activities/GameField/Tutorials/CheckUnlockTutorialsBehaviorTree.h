#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/ShowCollectibleChipsAppearanceTree.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/UnlockTutorialKeys.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/commands/Commands/INoResponseCommand.h"

namespace Client::Runtime {

// At most one explanatory popup as a level starts. The tree:
// 1. waits, checking every tick, until neither the coin nor the gem appearance tree runs on
//    its instruction (ended, never started or gone: not running);
// 2. runs the first row whose conditions hold, read then:
//    hammer, shuffle, hand: current level + 1 >= the booster's UnlockLevel and its stored key
//      0: the label "x{count}" (the count when the tree was built), the popup on, the first
//      UnlockFeature haptic row, the key = 1 saved at once, the funnel "<Booster>_Unlock";
//    wood (TargetWoodPlanks), chicken (TargetEggs or TargetEggsBrown), gems (TargetGems),
//      sleeping tiles (TargetSleepingTile), pepper bombs (a board cell locked by them), each
//      while its profile flag is false: the popup on, the haptic row, the flag set, the
//      funnel ("Chicken_Unlock" goes before its flag is set).
// Every funnel event carries "Game_Screen" and the journey mode, in both game modes.
// Always Success. Services left unset are resolved from the scene when it is injected.
class CheckUnlockTutorialsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    using FunnelCommand = Commands::INoResponseCommand<Analytics::FunnelAnalyticsEventData>;
    using HapticCommand = Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>;

    Engine::Ref<Engine::GameObject> m_hammerUnlockPopup;
    Engine::Ref<Engine::TextLabel> m_hammerUnlockText;
    Engine::Ref<Engine::GameObject> m_shuffleUnlockPopup;
    Engine::Ref<Engine::TextLabel> m_shuffleUnlockText;
    Engine::Ref<Engine::GameObject> m_handUnlockPopup;
    Engine::Ref<Engine::GameObject> m_woodUnlockPopup;
    Engine::Ref<Engine::GameObject> m_chickenUnlockPopup;
    Engine::Ref<Engine::GameObject> m_gemsUnlockPopup;
    Engine::Ref<Engine::GameObject> m_sleepingTileUnlockPopup;
    Engine::Ref<Engine::GameObject> m_pepperBombsUnlockPopup;
    Engine::Ref<Engine::TextLabel> m_handUnlockText;
    Engine::Ref<ShowCollectibleChipsAppearanceTree> m_coinsFlyTree;
    Engine::Ref<ShowCollectibleChipsAppearanceTree> m_gemsFlyTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;
    std::shared_ptr<HapticCommand> m_playOneShotHaptic;
    std::shared_ptr<FunnelCommand> m_sendFunnelAnalyticsEventCommand;
    std::shared_ptr<const LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    Engine::Ref<GameFieldView> m_gameFieldView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CheckUnlockTutorialsBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
