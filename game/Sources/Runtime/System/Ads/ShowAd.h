#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "packages/ads/AdManager/AdManager.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

using SolVendar::Ads::AdShowResult;
using SolVendar::Ads::CustomAnalyticParams;

// One ad for a placement.
// - OnStart: Running; reads Placement and CustomAnalyticParams, then ShowResult(). A throw is
//   logged ("ShowAd prepare show result failed with exception: <message>", then the exception)
//   and gives Failure; an ad not shown gives Failure with nothing logged; otherwise the
//   result's task decides when it completes: Success for true, Failure for false (or a
//   faulted or cancelled task). A shown result without a task is logged ("ShowAdCommand
//   failed with exception: ...") and gives Failure.
// - Execute returns the status; Running until the ad's task has completed. The completion
//   only writes the status; a completion of an earlier start changes nothing.
class ShowAd : public BehaviorTree::BehaviorAction {
public:
    using PlacementProperty = BehaviorTree::ReadOnlyPropertyPtr<std::string>;
    using ParamsProperty = BehaviorTree::ReadOnlyPropertyPtr<CustomAnalyticParams>;

    ShowAd(std::string placement, CustomAnalyticParams customAnalyticParams);
    ShowAd(PlacementProperty placement, ParamsProperty customAnalyticParams);

    void OnStart() override;
    BehaviorTree::NodeStatus Execute() override;

protected:
    virtual AdShowResult ShowResult() = 0;

    std::string m_placement;
    CustomAnalyticParams m_customAnalyticParams;

private:
    struct Status {
        std::atomic<BehaviorTree::NodeStatus> value{BehaviorTree::NodeStatus::Running};
        std::atomic<int> start{0};
    };

    PlacementProperty m_placementProperty;
    ParamsProperty m_paramsProperty;
    std::shared_ptr<Status> m_status = std::make_shared<Status>();
};

// The ad manager's interstitial for Placement; the custom map is not passed.
class ShowInterstitial final : public ShowAd {
public:
    using ShowAd::ShowAd;

protected:
    AdShowResult ShowResult() override;
};

// The ad manager's rewarded video for Placement, with CustomAnalyticParams.
class ShowRewardedVideo final : public ShowAd {
public:
    using ShowAd::ShowAd;

protected:
    AdShowResult ShowResult() override;
};

} // namespace Client::Runtime
