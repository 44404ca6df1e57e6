/*
 * Handles the press of the send button: it marks the popup as used, reports the score, redirects
 * the player by that score and closes the popup. Build fixes the configuration and the reported
 * values; the steps then run in order, and a failing step stops those after it. The redirect is
 * the exception, as its failure is swallowed so that the popup still closes. Score serves both the
 * report and the redirect.
 */
#include "game/Sources/Runtime/Activities/RateUs/SendRateUsScoreBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

int SendRateUsScoreBehaviorTree::Score(const std::vector<Engine::Ref<Engine::GameObject>>& stars) {
    int score = 0;
    // A null reference counts as a star that is off.
    for (const auto& star : stars)
        if (const Engine::GameObject* live = star.Get(); live && live->ActiveSelf()) ++score;
    return score;
}

void SendRateUsScoreBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    // Only scene references need remapping to the cloned objects; the injected services are shared
    // pointers that a clone goes on sharing.
    for (auto& star : m_stars) map.Remap(star);
    map.Remap(m_requestStoreReview);
    map.Remap(m_closeTree);
}

void SendRateUsScoreBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_rateUsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_supportConfig, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr SendRateUsScoreBehaviorTree::Build() {
    // Copied by value, so the redirect step holds its own thresholds and doesn't depend on the
    // provider when it runs.
    const RateUsConfiguration configuration = Engine::Deref(Engine::Deref(m_rateUsConfigurationProvider, "m_rateUsConfigurationProvider").Get(),
                                                             "the rate-us configuration");
    // With a store minimum of 4, four lit stars give "4_stars" and "redirect", three give
    // "3_stars" and "no_redirect".
    const int score = Score(m_stars);
    const std::string element = std::to_string(score) + "_stars";
    const std::string payload = score >= configuration.RedirectToStoreMinStarsCount ? "redirect" : "no_redirect";
    // The used flag comes before the report, so it stays set even when the send fails and ends the
    // sequence.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([profile = m_playerProfile] { Engine::Deref(profile, "m_playerProfile").RateUsUsed = true; }),
        std::make_shared<LoggedStep>("The rate-us score Screen_Interaction",
                                     [send = m_sendScreenInteractionAnalyticsEventCommand, element, payload] {
                                         Engine::Deref(send, "m_sendScreenInteractionAnalyticsEventCommand")
                                             .Execute({element, Analytics::Screens::RateUs, GameMode::Journey,
                                                       Analytics::MakeAnalyticsPayload({{"payload", Analytics::AnalyticsValue(payload)}})});
                                     }),
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedStep>(
            "The rate-us redirect", [stars = m_stars, configuration, support = m_supportConfig, review = m_requestStoreReview] {
                // Counted again from the live stars, whereas the reported element and payload keep
                // the values from the build.
                const int s = Score(stars);
                // The mail test comes first and wins where both limits admit a score: with both at
                // 3, a score of 3 opens the mail and not the store.
                if (s <= configuration.RedirectToEmailMinStarsCount) Engine::Deref(support, "m_supportConfig").SendEmailToSupport();
                else if (s >= configuration.RedirectToStoreMinStarsCount) review->LaunchFlowClick();
            })),
        TreeNodes::RunTree(m_closeTree, "The rate-us close tree"),
    });
}

} // namespace Client::Runtime
