/*
 * Builds the node tree that trades a watched rewarded video for an item's reward. Build wires the
 * nodes and the claim itself happens as they run. Two shared bool properties carry results between
 * them: CheckConnection writes `connected` for the Selector after it, and the video flow is handed
 * `completed`, which the last Selector reads to choose the granting or the skipped branch. The
 * reset time and the claimed id go to the profile's daily-rewards record, so the profile has to be
 * set or injected before Build.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectRvDailyRewardTree.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Tasks/Task.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/ClaimNodes.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimeoutStates.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTreeExtensions.h"
#include "packages/effects/Core/Effect.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;
using TreeNodes::Action;
using TreeNodes::Condition;

// The connectivity check: Running while it runs, then Success, its answer in `connected`. A
// check that fails (or none to run) is logged and counts as offline.
class CheckConnection final : public BehaviorTree::BehaviorAction {
public:
    CheckConnection(std::shared_ptr<ICheckInternetConnectionCommand> check, std::shared_ptr<BehaviorTree::StateProperty<bool>> connected)
        : m_check(std::move(check)), m_connected(std::move(connected)) {}
    // A check can still be running here; it was started without a cancellation token, so it is let
    // go rather than cancelled.
    ~CheckConnection() override {
        if (m_task) m_task.Forget();
    }

    // The answer goes back to false before the check starts, so a true from an earlier run cannot
    // survive and the failing paths need not write it.
    void OnStart() override {
        if (m_task) m_task.Forget();
        m_task = {};
        m_connected->SetValue(false);
        try {
            m_task = Engine::Deref(m_check, "ICheckInternetConnectionCommand").Execute(Engine::CancellationToken::None());
        } catch (const std::exception& error) {
            Failed(error.what());
        }
    }

    NodeStatus Execute() override {
        // No task means that the start threw and was logged; `connected` is still false, so the
        // Selector takes the offline path.
        if (!m_task) return NodeStatus::Success;
        if (!m_task.IsCompleted()) return NodeStatus::Running;
        // Moved out before it is read, so a throw below leaves no finished task behind in m_task.
        Engine::Task<bool> task = std::move(m_task);
        m_task = {};
        try {
            // A failed or cancelled check has no answer to read, so both cases go to the one catch
            // before Result is called.
            if (std::exception_ptr error = task.Exception()) std::rethrow_exception(error);
            if (task.IsCanceled()) throw std::runtime_error("the connection check was cancelled");
            m_connected->SetValue(task.Result());
        } catch (const std::exception& error) {
            Failed(error.what());
        }
        // Success even after a failed check: Failure would end the outer Sequence here, before the
        // Selector that raises ConnectionLostState.
        return NodeStatus::Success;
    }

private:
    static void Failed(const std::string& message) {
        Engine::Log::Write(Engine::LogLevel::Error, message + " " + CollectRvDailyRewardTree::ConnectionCheckError);
    }

    std::shared_ptr<ICheckInternetConnectionCommand> m_check;
    std::shared_ptr<BehaviorTree::StateProperty<bool>> m_connected;
    Engine::Task<bool> m_task;
};

// Feeds the analytics detail only, so an ads error is logged and read as "no cached video" instead
// of stopping the build.
bool VideoCached() {
    try {
        return ::SolVendar::SDK::Ads().HasCachedRewardedVideo();
    } catch (const std::exception& error) {
        Engine::Log::Warning("The daily-rewards video claim cannot ask for a cached video: {}", error.what());
        return false;
    }
}

} // namespace

void CollectRvDailyRewardTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_rvTimeoutSeconds, container);
    Engine::ResolveIfUnset(m_checkInternetConnectionCommand, container);
    Engine::ResolveIfUnset(m_connectionLostState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr CollectRvDailyRewardTree::Build() {
    const std::shared_ptr<DailyRewardsData> data = Engine::Deref(m_playerProfile, "m_playerProfile").DailyRewards();
    // Called for its null check alone: the nodes below use `data` without testing it.
    Engine::Deref(data, "DailyRewards");
    const std::string details = VideoCached() ? "ad_available" : "no_ad_available";
    const auto connected = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    const auto completed = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    // The nodes capture copies of these refs, not `this`, so reassigning a member later does not
    // reach a tree already built.
    const Engine::Ref<DailyRewardItemView> view = m_itemView;
    const Engine::Ref<DailyRewardItemState> state = m_itemState;
    const Engine::Ref<Engine::GameObject> progress = m_progressObject;
    const Effects::EffectRef progressEffect = m_progressEffect;
    // Returns a node, so the button changes when the Sequence reaches it, not during Build. It is
    // hidden before the video and shown again on a skip; a watched video leaves it hidden.
    const auto showVideoButton = [view](bool shown) {
        return Action([view, shown] {
            if (view) TreeNodes::SetActive(view->CollectRvButtonObject(), shown);
        });
    };

    NodePtr interaction = Action([send = m_sendScreenInteractionAnalyticsEventCommand, details] {
        if (!send) return;
        auto payload = std::make_shared<Analytics::AnalyticsPayload>();
        payload->Set("details", ::SolVendar::Analytics::PayloadValue(details));
        send->Execute({ScreenElement, CollectRewardTree::ScreenName, std::nullopt, std::move(payload)});
    });

    NodePtr video = BehaviorTree::FuncBehaviorTreeExtensions::ExecuteAsNode([tree = m_showRewardedVideoTree, completed]() -> NodePtr {
        return Engine::Deref(tree, "m_showRewardedVideoTree").Execute(ShowRewardedVideoInput(completed, Source));
    });

    // The Sequence stops at its first failing step, so the claimed id, written last, is stored
    // only after the grant node has succeeded.
    NodePtr watched = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([completed] { return completed->Value(); }),
        Action([view] {
            if (view) TreeNodes::SetActive(view->CollectedView(), true);
        }),
        Action([data, timeout = m_rvTimeoutSeconds] {
            const Engine::DateTime now = Engine::DateTime::UtcNow();
            // Only a reset time already past is replaced, so the first video of a cycle starts the
            // clock. With a timeout of 3600, a claim at 12:00 sets 13:00 and one at 12:30 leaves
            // 13:00 in place. Without a timeout state the ladder is due for reset at once.
            if (data->AllRewardsResetAt < now) data->AllRewardsResetAt = now.AddSeconds(timeout ? timeout->Value() : 0);
        }),
        ClaimNodes::Collect(m_collectRewardTree, false),
        Action([data, state] { data->SetCompletedRvRewardId(Engine::Deref(state, "m_itemState").Value().RewardId); }),
    });
    // Tests `completed` itself because the Selector also comes here when a later step of the
    // watched branch fails; without the test a failed grant would be logged as a skipped video and
    // bring the button back.
    NodePtr skipped = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([completed] { return !completed->Value(); }),
        Action([] { Engine::Log::Write(Engine::LogLevel::Error, SkippedError); }),
        showVideoButton(true),
    });

    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::move(interaction),
        std::make_shared<CheckConnection>(m_checkInternetConnectionCommand, connected),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            Condition([connected] { return connected->Value(); }),
            std::make_shared<BehaviorTree::AlwaysFailure>(Action([lost = m_connectionLostState] {
                // AlwaysFailure around this step makes the Selector fail when offline, which ends
                // the outer Sequence before the button or the progress object is touched.
                if (lost) lost->SetValue(true);
            })),
        }),
        showVideoButton(false),
        Action([progress, progressEffect] {
            TreeNodes::SetActive(progress, true);
            if (progressEffect) {
                progressEffect->Complete();
                progressEffect->Play();
            }
        }),
        std::move(video),
        Action([progress, progressEffect] {
            // Comes before the outcome is chosen, so the watched and the skipped branch both start
            // with the progress object off.
            TreeNodes::SetActive(progress, false);
            if (progressEffect) progressEffect->Complete();
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{std::move(watched), std::move(skipped)}),
    });
}

} // namespace Client::Runtime
