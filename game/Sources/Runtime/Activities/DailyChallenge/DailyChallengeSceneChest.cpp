/*
 * Fills the window's existing reward-claim overlay with the shared chest presentation and a claim
 * button, then wires the trees behind them. The progress tree holds the chest tree and the slider
 * command, and the claim tree holds the progress tree and the same overlay. That fixes the
 * building order: chest and command first, then progress, then claim. The view must already hold
 * its overlay when Build runs.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneChest.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ClaimDailyChallengeRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeProgressUpdateCommand.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeProgressUpdateTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime::DailyChallengeSceneChest {

namespace {
// The overlay's panel, tall enough for the title, the rewards' row, the chest and the button.
constexpr Engine::Vector2 PanelSize{960, 1100};
} // namespace

DailyChallengeProgressUpdateTree& Build(Engine::SceneBuildContext& context, DailyChallengeWindowView& view) {
    namespace BTE = BehaviorTree::Engine;
    Engine::GameObject& overlay = view.m_rewardClaimOverlay.Value();
    // The panel is taken by position, so it has to stay the overlay's first child; a child put
    // before it would be resized and filled in its place.
    Engine::GameObject& panel = overlay.GetTransform().GetChild(0).GetGameObject();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&panel.GetTransform())) rect->SetSizeDelta(PanelSize);

    // The chest shows the window's overlay; its own backdrop stays clear over the panel.
    ShowChestRewardBehaviorTree& chest = SharedViewsLook::Chest(panel, RewardsIcons::BuiltIn());
    // Cleared before the reference is replaced: once that is done, m_rewardOverlay is the window's
    // own overlay, and this call would wipe out its dim instead.
    if (chest.m_rewardOverlay) chest.m_rewardOverlay->GetComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
    chest.m_rewardOverlay = view.m_rewardClaimOverlay;

    Engine::GameObject& claimObject = Look::Box(ClaimButtonObject, panel.GetTransform(), {0.5f, 0}, {0, 110}, {420, 130});
    Engine::Button& claimButton = Look::Button(claimObject, ClaimText, Look::Palette::Button, Look::FontSize::Heading);

    Engine::GameObject& commandObject = context.CreateGameObject("ProgressUpdateCommand");
    auto& command = commandObject.AddComponent<DailyChallengeProgressUpdateCommand>();
    command.m_view = Engine::Ref<DailyChallengeWindowView>(&view);

    Engine::GameObject& progressObject = context.CreateGameObject("ProgressTree");
    progressObject.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& progress = progressObject.AddComponent<DailyChallengeProgressUpdateTree>();
    progress.m_dailyChallengeWindowView = Engine::Ref<DailyChallengeWindowView>(&view);
    // Held through the base that takes ChestRewardData, so the progress tree depends on the
    // argument it starts the chest with and not on the concrete chest tree.
    progress.m_showChestRewardBehaviorTree = Engine::Ref<BTE::ComponentBehaviorTree<ChestRewardData>>(&chest);
    progress.m_dailyChallengeProgressUpdateCommand = Engine::Ref<DailyChallengeProgressUpdateCommand>(&command);

    auto& claim = ButtonTree<ClaimDailyChallengeRewardTree>(claimObject, claimButton);
    claim.m_claimOverlay = view.m_rewardClaimOverlay;
    claim.m_progressUpdateTree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&progress);
    return progress;
}

} // namespace Client::Runtime::DailyChallengeSceneChest
