/*
 * Builds the behaviour tree for one ad run and wraps it so that the caller sees Success whatever
 * happened inside. The steps pass data through shared properties: the connectivity result goes
 * into a property made for each build, and the watched flag of the ad goes into the caller's
 * ADCompleted. That flag is cleared first and written again only after the ad node has succeeded,
 * so a run that stops early leaves it false. The service pointers are copied into the nodes during
 * Build, so they have to be set or injected before it.
 */
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"

#include <map>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "packages/behaviortree-engine/Extensions/Scenes/IsSceneLoadedByName.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Tasks/TaskWithResult.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::AlwaysFailure;
using BehaviorTree::AlwaysSuccess;
using BehaviorTree::Inverter;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using BehaviorTree::Out;
using BehaviorTree::ReadOnlyPropertyPtr;
using BehaviorTree::Selector;
using BehaviorTree::Sequence;
using BehaviorTree::StateProperty;
using BehaviorTree::StatePropertyPtr;
using BehaviorTree::TaskWithResult;
using BehaviorTree::UntilSuccess;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;

// Shows the "AdLoading" popup until the ad is ready or the popup was closed without retry.
NodePtr AdLoadingLoop(const std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader>& loader, std::shared_ptr<RetryAdLoadingState> retry,
                      bool interstitial) {
    // The Action only logs; AlwaysFailure turns its result into a failure. In Build this makes the
    // surrounding Selector fail, so the sequence ends before the show step.
    if (!loader)
        return std::make_shared<AlwaysFailure>(Action([] {
            ::Engine::Log::Error("ShowRewardedVideoTree: no asset-scene loader, the AdLoading popup cannot open");
        }));
    const std::string scene = ShowRewardedVideoTree::AdLoadingScene;
    // The two waits need this order: the scene may not be loaded yet right after LoadScene, and a
    // wait for "not loaded" alone would then pass before the popup had opened. The last Selector
    // decides about another round. With the ad not ready and retry true both children fail, the
    // Sequence fails and UntilSuccess starts again at LoadScene; with retry false or no retry
    // state it ends after one round.
    return std::make_shared<UntilSuccess>(std::make_shared<Sequence>(NodeList{
        loader->LoadScene(scene),
        std::make_shared<UntilSuccess>(std::make_shared<BehaviorTree::Engine::IsSceneLoadedByName>(scene)),
        std::make_shared<UntilSuccess>(std::make_shared<Inverter>(std::make_shared<BehaviorTree::Engine::IsSceneLoadedByName>(scene))),
        std::make_shared<Selector>(NodeList{
            ShowRewardedVideoTree::VideoIsReady(interstitial),
            Condition([retry] { return !retry || !retry->Value(); }),
        }),
    }));
}

} // namespace

void ShowRewardedVideoTree::Inject(::Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ::Engine::ResolveIfUnset(m_checkInternetConnectionCommand, container);
    ::Engine::ResolveIfUnset(m_connectionLostState, container);
    ::Engine::ResolveIfUnset(m_retryAdLoadingState, container);
    ::Engine::ResolveIfUnset(m_assetSceneLoader, container);
}

NodePtr ShowRewardedVideoTree::VideoIsReady(bool interstitial) {
    return interstitial ? AdsBT::InterstitialIsReady() : AdsBT::RewardedVideoIsReady();
}

NodePtr ShowRewardedVideoTree::ShowAd(const std::optional<std::string>& placement, const std::string& source,
                                      StatePropertyPtr<bool> showSuccess, ::Engine::CancellationToken ct) {
    ReadOnlyPropertyPtr<bool> watched;
    // This test has to agree with ShowsInterstitial(), which picks the readiness check in Build;
    // otherwise the tree would wait for one kind of ad and show the other.
    NodePtr ad = placement && !placement->empty()
                     ? AdsBT::ShowInterstitial(*placement, Out(watched), ct)
                     : AdsBT::ShowRewardedVideo(RewardedPlacement, Out(watched), ct,
                                                std::map<std::string, ::Engine::Json>{{"type", source}});
    // The lambda copies the `watched` pointer here, so the ad node is created first, in its own
    // statement, to fill it. The value behind it is read only when the Action runs, after the ad
    // node has succeeded.
    return std::make_shared<Sequence>(NodeList{
        std::move(ad),
        Action([showSuccess = std::move(showSuccess), watched] { showSuccess->SetValue(watched->Value()); }),
    });
}

NodePtr ShowRewardedVideoTree::Build(ShowRewardedVideoInput input) {
    (void)::Engine::Deref(input.ADCompleted, "ShowRewardedVideoTree ADCompleted");
    StatePropertyPtr<bool> adCompleted = input.ADCompleted;
    const bool interstitial = input.ShowsInterstitial();
    // The lambdas hold these copies instead of `this`, so replacing a service on the component
    // later doesn't affect a tree that is already built.
    auto check = m_checkInternetConnectionCommand;
    auto lost = m_connectionLostState;
    // Fresh for each build, so no connectivity result carries over from an earlier run.
    auto connected = std::make_shared<StateProperty<bool>>(false);

    // When the check task fails, the fallback Action writes false and succeeds, so the sequence
    // still reaches the step that reports the lost connection. Readiness is tested again after the
    // loading loop because that loop also succeeds when the popup was closed without retry.
    return std::make_shared<AlwaysSuccess>(std::make_shared<Sequence>(NodeList{
        Action([adCompleted] { adCompleted->SetValue(false); }),
        std::make_shared<Selector>(NodeList{
            std::make_shared<TaskWithResult<bool>>(
                [check] {
                    // Dereferenced inside the task, so a missing command matters when this node
                    // runs and not while the tree is built.
                    return ::Engine::Deref(check, "ShowRewardedVideoTree connectivity check").Execute(::Engine::CancellationToken::None());
                },
                connected),
            Action([connected] { connected->SetValue(false); }),
        }),
        std::make_shared<Selector>(NodeList{
            Condition([connected] { return connected->Value(); }),
            std::make_shared<AlwaysFailure>(Action([lost] {
                // Without a ConnectionLostState nothing is reported, but the enclosing
                // AlwaysFailure still stops the run.
                if (lost) lost->SetValue(true);
            })),
        }),
        std::make_shared<Selector>(NodeList{
            VideoIsReady(interstitial),
            AdLoadingLoop(m_assetSceneLoader, m_retryAdLoadingState, interstitial),
        }),
        VideoIsReady(interstitial),
        ShowAd(input.InterstitialPlacement, input.Source, adCompleted),
    }));
}

} // namespace Client::Runtime
