/*
 * Builds the tree behind a button that revives the player for a rewarded video. It reports the
 * interaction, checks the connection and then takes either the online branch, which plays the
 * video between the caller's own steps, or the connection-lost action. Two shared values carry
 * results between nodes: connected goes from the check to the branch conditions, and completed
 * from the video to the final choice. Both are created anew in each Build call, so trees do not
 * share results.
 */
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ReviveWithVideo.h"

#include <utility>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Connection/CheckConnectionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime::ReviveWithVideo {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;

NodePtr SetInteractable(Engine::Ref<Engine::Selectable> button, bool interactable) {
    return Action([button = std::move(button), interactable] {
        if (button) button->SetInteractable(interactable);
    });
}

} // namespace

NodePtr Build(Parts parts) {
    // Read once at build time, so the analytics detail tells whether a video was cached when the
    // tree was built, not when the interaction is sent.
    const bool videoCached = SolVendar::SDK::Ads().HasCachedRewardedVideo();
    const auto connected = std::make_shared<bool>(false);
    const auto completed = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    const auto process = parts.process;
    const auto processEffect = parts.processEffect;

    // Used when the caller gives no video tree: the error is logged, completed stays false and the
    // button is enabled again at the end.
    NodePtr video = Action([who = parts.who] { Engine::Log::Error("{}: no rewarded-video tree", who); });
    // AlwaysSuccess lets the sequence go on after a failed video, so the process display is still
    // hidden; the outcome is read from completed instead.
    if (parts.video) video = std::make_shared<BehaviorTree::AlwaysSuccess>(parts.video->Execute(ShowRewardedVideoInput{completed, Source}));

    NodeList online{SetInteractable(parts.button, false)};
    for (NodePtr& step : parts.beforeVideo) online.push_back(std::move(step));
    online.push_back(Action([process, processEffect] {
        TreeNodes::SetActive(process, true);
        if (processEffect) {
            // Brings an earlier run of the effect to its end before it is played again.
            processEffect->Complete();
            processEffect->Play();
        }
    }));
    online.push_back(std::move(video));
    online.push_back(Action([process, processEffect] {
        TreeNodes::SetActive(process, false);
        if (processEffect) processEffect->Complete();
    }));
    for (NodePtr& step : parts.afterVideo) online.push_back(std::move(step));
    // With completed true, watched is called and the button stays disabled; otherwise the
    // condition fails and the selector falls through to enabling the button for another try.
    online.push_back(std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([completed] { return completed->Value(); }),
            Action([watched = std::move(parts.watched)] {
                if (watched) watched();
            }),
        }),
        SetInteractable(parts.button, true),
    }));

    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Analytics::ScreenNodes::Interaction(std::move(parts.send), parts.screen, "Revive",
                                            [videoCached] {
                                                return Analytics::MakeAnalyticsPayload(
                                                    {{"details", std::string(videoCached ? "ad_available" : "no_ad_available")}});
                                            }),
        std::make_shared<CheckConnectionNode>(std::move(parts.check), connected, parts.checkFailed),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{Condition([connected] { return *connected; }),
                                                              std::make_shared<BehaviorTree::Sequence>(std::move(online))}),
            Action([lost = std::move(parts.connectionLost), connected] {
                // The selector also arrives here when the online sequence fails, so connected is
                // tested again and the flag is raised only for a missing connection.
                if (!*connected && lost) lost->SetValue(true);
            }),
        }),
    });
}

} // namespace Client::Runtime::ReviveWithVideo
