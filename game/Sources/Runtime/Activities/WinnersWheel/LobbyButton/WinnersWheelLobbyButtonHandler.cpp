/*
 * Builds the sequence for one tap, from the tap effect to the loading of the popup's scene. The
 * profile and the scene loader are required and checked in Build, while a missing analytics
 * command or swipe state only makes its own step do nothing. The order matters: the event step
 * reads Unlocked to recognise the first opening, and a later step sets it, so setting it earlier
 * would suppress those events.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelLobbyButtonHandler.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelNodes.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void WinnersWheelLobbyButtonHandler::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_swipeDetectionState, container);
    Engine::ResolveIfUnset(m_winnersWheelConfigurationProvider, container);
    Engine::ResolveIfUnset(m_getCurrentConfigurationCommand, container);
    Engine::ResolveIfUnset(m_sendEventStartAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventEndAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr WinnersWheelLobbyButtonHandler::Build() {
    const auto profile = m_playerProfile;
    // Checked while the tree is built, because the steps below dereference the profile without a
    // test of their own.
    Engine::Deref(profile, "m_playerProfile");
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        WinnersWheelNodes::Play(m_tapEffect),
        TreeNodes::Action([profile, command = m_getCurrentConfigurationCommand, provider = m_winnersWheelConfigurationProvider,
                           start = m_sendEventStartAnalyticsEventCommand, end = m_sendEventEndAnalyticsEventCommand] {
            // Returning ends this step alone; the sequence goes on, so later taps still send the
            // interaction event and open the popup.
            if (profile->WinnersWheelData()->Unlocked) return;
            const auto tier = command ? command->Execute(*profile) : nullptr;
            if (!tier) return;
            const std::string type = Analytics::MetaEvents::WinnersWheel;
            SendLevelAnalytics([&] {
                // The level is sent one higher than the profile holds it: a CurrentLevel of 4 goes
                // out as 5.
                if (start)
                    start->Execute({type, tier->Id, Analytics::Screens::Lobby,
                                    Analytics::MakeAnalyticsPayload({{"level", profile->CurrentLevel() + 1}, {"subtype", tier->ProgressAmount}}),
                                    GameMode::Journey, "event_id"});
            });
            const auto configuration = provider ? provider->Configuration() : nullptr;
            // With tiers A and B in the configuration, A in force sends both events and B only the
            // start. Emptiness is tested before front(), which is undefined on an empty container.
            if (!configuration || configuration->WinnerWheelRewards.empty() || configuration->WinnerWheelRewards.front().Id != tier->Id) return;
            SendLevelAnalytics([&] {
                if (end) end->Execute(Analytics::EventEndAnalyticsEventData(type, tier->Id, Analytics::Screens::WinnersWheel, nullptr, GameMode::Journey));
            });
        }),
        TreeNodes::Action([send = m_sendScreenInteractionAnalyticsEventCommand] {
            if (send)
                SendLevelAnalytics([&] { send->Execute({"winners_wheel_lobby_button", Analytics::Screens::Lobby, GameMode::Journey, nullptr}); });
        }),
        TreeNodes::Action([profile] { profile->WinnersWheelData()->Unlocked = true; }),
        TreeNodes::Action([swipe = m_swipeDetectionState] {
            // Swipes stay off while the popup is open; the popup's closing tree sets the state
            // back to true.
            if (swipe) swipe->SetValue(false);
        }),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").LoadScene(Scene),
    });
}

} // namespace Client::Runtime
