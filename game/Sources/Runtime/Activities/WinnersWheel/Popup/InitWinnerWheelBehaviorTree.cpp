/*
 * Builds the popup's opening sequence: a screen event, the active state, then a sound. Setting the
 * state is what reaches the lobby, where the first change starts the controls tree and later ticks
 * read the value. Unlike the closing tree, this one needs a tier: without it Build returns the
 * node from Missing, and neither the event, the state nor the sound happens.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/InitWinnerWheelBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelTier.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void InitWinnerWheelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_winnersWheelActiveState, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_getCurrentConfigurationCommand, container);
}

BehaviorTree::NodePtr InitWinnerWheelBehaviorTree::Build() {
    // A plain reference is enough because the profile is used only during Build; the steps capture
    // the finished payload instead.
    const PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    const WinnersWheelTier::TierPtr tier = Engine::Deref(m_getCurrentConfigurationCommand, "m_getCurrentConfigurationCommand").Execute(profile);
    if (!tier) return WinnersWheelTier::Missing("the popup's opening");
    // The reached score comes from the same call as the popup's progress label, so the event and
    // the label agree for the same progress.
    const auto payload = Analytics::MakeAnalyticsPayload({{"source", std::string(Analytics::Screens::Lobby)},
                                                          {"target_score", tier->ProgressAmount},
                                                          {"reached_score", WinnersWheelTier::Reached(profile, *tier)}});
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([send = m_sendGenericAnalyticsEventCommand, payload] {
            // A missing command skips the event alone; the state is still set.
            if (!send) return;
            SendLevelAnalytics([&] {
                Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
                data.GameType = Analytics::GameModeName(GameMode::Journey);
                data.ScreenName = Analytics::Screens::WinnersWheel;
                data.Payload = payload;
                // The event data is built inside the callback and moved out, as nothing reads it
                // afterwards.
                send->Execute(std::move(data));
            });
        }),
        TreeNodes::Action([state = m_winnersWheelActiveState] { Engine::Deref(state, "m_winnersWheelActiveState").SetValue(true); }),
        TreeNodes::Action([player = m_playOneShotEffect] {
            // The sound is optional, whereas the active state in the step before is required and
            // checked when that step runs.
            if (player) player->Play(PlayOneShotEffect::SoundEffect::WWPopup);
        }),
    });
}

} // namespace Client::Runtime
