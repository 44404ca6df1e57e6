#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Tasks/CancellationToken.h"
#include "game/Sources/Runtime/System/Ads/RetryAdLoadingState.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace Client::Runtime {

struct ShowRewardedVideoInput {
    ShowRewardedVideoInput() = default;
    ShowRewardedVideoInput(BehaviorTree::StatePropertyPtr<bool> adCompleted, std::string source)
        : ADCompleted(std::move(adCompleted)), Source(std::move(source)) {}
    ShowRewardedVideoInput(BehaviorTree::StatePropertyPtr<bool> adCompleted, std::string source,
                           std::optional<std::string> interstitialPlacement)
        : ADCompleted(std::move(adCompleted)), Source(std::move(source)), InterstitialPlacement(std::move(interstitialPlacement)) {}

    BehaviorTree::StatePropertyPtr<bool> ADCompleted;
    std::string Source;
    // None or "" both mean a rewarded video.
    std::optional<std::string> InterstitialPlacement;

    bool ShowsInterstitial() const { return InterstitialPlacement && !InterstitialPlacement->empty(); }
};

// The one rewarded-video flow (the input changes from use to use, so the tree is rebuilt).
// Always Success; the caller reads ADCompleted. A sequence:
// 1. ADCompleted false;
// 2. the connectivity check; no connection (or a failing check): ConnectionLostState true, stop;
// 3. the ad not ready: the "AdLoading" popup is loaded, waited for until it has opened and
//    closed again, and loaded anew while it was closed by retry and the ad is still not ready;
// 4. the ad not ready: stop;
// 5. the rewarded video at "debug" with {"type": Source}, or the interstitial of a non-empty
//    InterstitialPlacement; whether it finished into ADCompleted.
// The readiness checks look at the kind of ad the show step shows. Services left unset are
// resolved from the scene when it is injected; without an asset-scene loader the popup cannot
// open and a not-ready ad ends the run (logged).
class ShowRewardedVideoTree final : public BehaviorTree::Engine::ComponentBehaviorTree<ShowRewardedVideoInput> {
public:
    static constexpr const char* RewardedPlacement = "debug";
    static constexpr const char* AdLoadingScene = "AdLoading";

    std::shared_ptr<ICheckInternetConnectionCommand> m_checkInternetConnectionCommand;
    std::shared_ptr<ConnectionLostState> m_connectionLostState;
    std::shared_ptr<RetryAdLoadingState> m_retryAdLoadingState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;

    ShowRewardedVideoTree() { m_disableCache = true; }
    ShowRewardedVideoTree(const ShowRewardedVideoTree& other) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowRewardedVideoTree>(*this); }

    // A condition read at every check: an interstitial (or a rewarded video) is ready.
    static BehaviorTree::NodePtr VideoIsReady(bool interstitial);
    // The ad for the input's kind, then its completion flag into `showSuccess`; Success.
    static BehaviorTree::NodePtr ShowAd(const std::optional<std::string>& placement, const std::string& source,
                                        BehaviorTree::StatePropertyPtr<bool> showSuccess,
                                        Engine::CancellationToken ct = Engine::CancellationToken::None());

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(ShowRewardedVideoInput input) override;
};

} // namespace Client::Runtime
