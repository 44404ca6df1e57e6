#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// A tap on the lobby's wheel button: the tap effect; on the first opening (not Unlocked yet)
// Event_Start "Winners_Wheel" for the tier in force (screen "Lobby", "level", "subtype") and,
// when that tier is the configuration's first, Event_End (screen "Winners_Wheel");
// "Screen_Interaction" "Lobby" "winners_wheel_lobby_button"; Unlocked; the map's swipes off;
// "WinnersWheel" loaded (queued).
class WinnersWheelLobbyButtonHandler final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    inline static constexpr const char* Scene = "WinnersWheel";

    Effects::EffectRef m_tapEffect;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<SwipeDetectionState> m_swipeDetectionState;
    std::shared_ptr<WinnersWheelConfigurationProvider> m_winnersWheelConfigurationProvider;
    std::shared_ptr<GetWinnersWheelCurrentConfigurationCommand> m_getCurrentConfigurationCommand;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventEndAnalyticsEventCommand> m_sendEventEndAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WinnersWheelLobbyButtonHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_tapEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
