/*
 * Grants one life after a rewarded video and then restarts the level. Build makes a sequence that
 * locks the window, runs the video tree and branches on a shared flag handed to that tree. The
 * rewarded branch flies a heart, adds the life, reports it, waits, hides the popup and runs the
 * restart tree. The other branch only gives the window its input back.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/RestoreFreeLifeBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/LivesPopup/RestoreLivesBehaviorTree.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"
#include "packages/effects/Nodes/PlayEffectAsync.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;

// The group is tested when the node runs, and an unset one makes the step do nothing.
NodePtr SetInteractable(Engine::Ref<Engine::CanvasGroup> group, bool interactable) {
    return Action([group = std::move(group), interactable] {
        if (group) group->SetInteractable(interactable);
    });
}

} // namespace

void RestoreFreeLifeBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_profileAnalytics, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr RestoreFreeLifeBehaviorTree::Build() {
    const bool videoCached = SolVendar::SDK::Ads().HasCachedRewardedVideo();
    const bool inLevel = GetGameObject().GetScene().Name() == RestoreLivesBehaviorTree::LevelScene;
    // The video tree gets this property in its input and the condition after it reads the same
    // one. It is shared because the nodes use it after Build has returned.
    const auto watched = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    const auto profile = m_playerProfile;
    const auto moves = m_levelMovesState;

    NodePtr video = Action([] { Engine::Log::Error("RestoreFreeLifeBehaviorTree: no rewarded-video tree"); });
    // A failed video flow must not end the outer sequence, since the Else branch that unlocks the
    // window comes after it.
    if (m_showRewardedVideoTree)
        video = std::make_shared<BehaviorTree::AlwaysSuccess>(m_showRewardedVideoTree->Execute(ShowRewardedVideoInput{watched, Source}));

    // The heart of the slot the new life fills, chosen when the video has been watched.
    NodePtr heart = std::make_shared<BehaviorTree::FuncBehaviorTree<>>([effects = m_flyHeartsEffects, profile]() -> NodePtr {
        // The current count is also the index of the first empty slot: with 2 lives held, slot 2
        // is the third heart. This only holds before the life is added.
        const int slot = profile ? profile->PlayerLives() : 0;
        // A slot outside the list or without an effect skips the animation, and the life is still
        // granted.
        if (slot >= 0 && slot < static_cast<int>(effects.size()) && effects[static_cast<std::size_t>(slot)])
            return std::make_shared<BehaviorTree::Engine::Effects::PlayEffectAsync<void>>(
                Engine::Ref<Effects::IAsyncPlayableEffect<>>(effects[static_cast<std::size_t>(slot)].Get()));
        return Action([] {});
    });
    // The heart comes before the increment, since it picks its slot from the old count. The window
    // stays locked on this path, as the popup is hidden and the level restarted.
    NodePtr reward = std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::move(heart),
        Action([profile] {
            if (profile) profile->SetPlayerLives(profile->PlayerLives() + 1);
        }),
        Action([analytics = m_profileAnalytics, moves] {
            if (analytics) SendLevelAnalytics([&] { analytics->SendLivesUpdate({1, "Restore_Life_Ad", "ad", moves ? moves->Value() : -1}); });
        }),
        BehaviorTree::BT::Wait(RestoreLivesBehaviorTree::RestartDelayMs),
        Action([popup = m_livesPopup] { TreeNodes::SetActive(popup, false); }),
        TreeNodes::RunTree(m_restartLevelBehaviorTree, "The level's restart tree"),
    });

    NodeList steps;
    // The press is reported before the video starts, so it is counted whether or not the video is
    // watched.
    if (inLevel)
        steps.push_back(Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, "OutOfLives", Source, [videoCached] {
            return Analytics::MakeAnalyticsPayload({{"details", std::string(videoCached ? "ad_available" : "no_ad_available")}});
        }));
    steps.push_back(SetInteractable(m_windowCanvasGroup, false));
    steps.push_back(std::move(video));
    steps.push_back(BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition([watched] { return watched->Value(); }))
                        ->Then(std::move(reward))
                        ->Else(SetInteractable(m_windowCanvasGroup, true)));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
