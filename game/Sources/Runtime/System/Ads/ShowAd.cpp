/*
 * Bridges an ad's awaited task to the polled status of a behaviour-tree action. OnStart reads the
 * properties, gets the ad from the subclass's ShowResult and starts Watch without waiting for it;
 * Execute only reads the status. Node and Watch share one Status block, whose start counter tells
 * a current completion from an outdated one.
 */
#include "game/Sources/Runtime/System/Ads/ShowAd.h"

#include <exception>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeStatus;

// Writes the status once the ad's task completes, unless the node was started again since.
Engine::Task<> Watch(Engine::Task<bool> task, std::shared_ptr<void> keep, std::atomic<NodeStatus>* status, std::atomic<int>* start, int mine) {
    // The status and start pointers lead into the block that keep owns, so the block outlives the
    // node if the ad ends after it.
    bool completed = false;
    try {
        completed = co_await task;
    } catch (const std::exception&) {
        completed = false;
    }
    // If start 1 is pending when the node starts again, the counter becomes 2; the first Watch
    // then compares 2 with its own 1 and drops its result.
    if (start->load() == mine) status->store(completed ? NodeStatus::Success : NodeStatus::Failure);
    (void)keep;
}

void LogFailure(const char* head, const std::exception& error) {
    std::string line = head;
    line.append(error.what());
    Engine::Log::Error("{}", line);
    Engine::Log::Exception(error);
}

} // namespace

// Fixed values are wrapped in properties, so OnStart reads both constructors' input the same way.
ShowAd::ShowAd(std::string placement, CustomAnalyticParams customAnalyticParams)
    : ShowAd(std::make_shared<BehaviorTree::StateProperty<std::string>>(std::move(placement)),
             std::make_shared<BehaviorTree::StateProperty<CustomAnalyticParams>>(std::move(customAnalyticParams))) {}

ShowAd::ShowAd(PlacementProperty placement, ParamsProperty customAnalyticParams)
    : m_placementProperty(std::move(placement)), m_paramsProperty(std::move(customAnalyticParams)) {}

void ShowAd::OnStart() {
    // Raised before anything can fail, so a Watch from an earlier start is outdated even if this
    // start ends early.
    const int mine = ++m_status->start;
    // The block still holds the last run's outcome, which Execute would otherwise report for this
    // one.
    m_status->value.store(NodeStatus::Running);
    AdShowResult result;
    try {
        // Read at each start, so a changed property counts from the next run on. Placement is
        // required; a null params property means no custom parameters.
        m_placement = Engine::Deref(m_placementProperty, "ShowAd Placement").Value();
        m_customAnalyticParams = m_paramsProperty ? m_paramsProperty->Value() : CustomAnalyticParams{};
        result = ShowResult();
    } catch (const std::exception& error) {
        LogFailure("ShowAd prepare show result failed with exception: ", error);
        m_status->value.store(NodeStatus::Failure);
        return;
    }
    if (!result.WasShown) {
        m_status->value.store(NodeStatus::Failure);
        return;
    }
    try {
        if (!result.Task) throw Engine::ArgumentNullError("The shown ad has no task.");
        auto status = m_status;
        // The block is passed as owner as well as by pointers, and Forget lets the wait run on
        // without this call.
        Watch(result.Task, status, &status->value, &status->start, mine).Forget();
    } catch (const std::exception& error) {
        LogFailure("ShowAdCommand failed with exception: ", error);
        m_status->value.store(NodeStatus::Failure);
    }
}

NodeStatus ShowAd::Execute() { return m_status->value.load(); }

AdShowResult ShowInterstitial::ShowResult() { return SolVendar::SDK::Ads().ShowInterstitial(m_placement); }

AdShowResult ShowRewardedVideo::ShowResult() {
    return SolVendar::SDK::Ads().ShowRewardedVideo(m_placement, m_customAnalyticParams);
}

} // namespace Client::Runtime
