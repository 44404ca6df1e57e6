/*
 * Builds the tree that fills and shows the warning about losing a streak, then runs the play-on
 * offer. The streak, its configuration and the chest picture are read at build time, whereas the
 * lose count and the play-on price are read when their steps run. Labels and buttons are set
 * before the content is switched on, so the popup does not appear with old values. Each step
 * checks its own part of the view, so an unset label does not hold up the others.
 */
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/ShowStreakBrokenWarningPopupBehaviorTree.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shared/Streak/StreakMilestoneSegment.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPrice.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::SetActive;

constexpr const char* Who = "ShowStreakBrokenWarningPopupBehaviorTree";

} // namespace

void ShowStreakBrokenWarningPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_streakChestIcons, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_levelConfiguration, container);
    Engine::ResolveIfUnset(m_adBreakSceneLoadingBlocked, container);
}

NodePtr ShowStreakBrokenWarningPopupBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    // This raw pointer serves the build only; the steps keep the shared profile instead and ask it
    // again.
    const Streak* streak = profile ? profile->Streak().get() : nullptr;
    const auto configuration = StreakMilestoneSegment::ActiveConfiguration(streak, m_streaksConfigurationProvider.get(), Who);
    // This single action replaces the whole tree, so the content is not switched on, no offer runs
    // and the scene-loading flag is left alone.
    if (!configuration) return Action([] { Engine::Log::Error("{}: no streak configuration; the warning is not shown", Who); });
    const StreakMilestoneSegment stretch = StreakMilestoneSegment::Of(streak, configuration.get());
    const auto view = m_streakBrokenWarningPopupView;
    std::shared_ptr<Engine::Sprite> chest;
    // Without milestones there is no valid index to ask for; the chest then stays null and the
    // reward picture is left unchanged.
    if (m_streakChestIcons && stretch.Count > 0) chest = m_streakChestIcons->GetIconData(stretch.Index, stretch.Count).Closed;
    const auto level = m_levelConfiguration;

    NodeList steps{
        Action([view, stretch] {
            if (!view) return;
            const auto& items = view->m_streakProgressLabelItems;
            // Bounded by both the stretch and the items the view has. For Length 3 and Inside 1,
            // item 0 is lit, items 1 and 2 are shown unlit, and item 2 also loses its inactive
            // mark.
            for (int i = 0; i < stretch.Length && i < static_cast<int>(items.size()); ++i) {
                const auto& item = items[static_cast<std::size_t>(i)];
                if (!item) continue;
                SetActive(item->m_active, stretch.Inside > i);
                item->GetGameObject().SetActive(true);
                if (i == stretch.Length - 1) SetActive(item->m_inactive, false);
            }
        }),
        Action([view, chest] {
            if (view && view->m_reward && chest) view->m_reward->SetSprite(chest);
        }),
        Action([view, profile] {
            // The lose count is taken at this moment, not at build; with no profile it counts as
            // 0.
            if (view) SetActive(view->m_reviveButton, GameOverPrices::OffersRevive(profile ? profile->CurrentLevelLoseNumber() : 0));
        }),
        Action([view, profile, level] {
            if (view && view->m_playOnPriceText)
                view->m_playOnPriceText->SetText(std::to_string(StreakBrokenWarningPrice::PlayOnPrice(level.get(), profile.get())));
        }),
        Action([view, title = configuration->Title] {
            // The title was copied into the closure, since the configuration pointer is not
            // captured.
            if (view && view->m_title) view->m_title->SetText(title);
        }),
        Action([view] {
            // Switched on only after the steps above have filled the view, and before the effect,
            // which then plays on visible content.
            if (view) SetActive(view->m_content, true);
        }),
        Action([view] {
            if (view && view->m_appearanceEffect) view->m_appearanceEffect->Play();
        }),
    };
    // The offer and the flag form an inner sequence of their own, so the flag is set only once the
    // offer has succeeded, or at once when no offer tree is set.
    NodeList offers;
    if (m_showPlayOnOfferBehaviorTree)
        offers.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(m_showPlayOnOfferBehaviorTree));
    offers.push_back(Action([blocked = m_adBreakSceneLoadingBlocked] {
        if (blocked) blocked->SetValue(true);
    }));
    // AlwaysSuccess wraps the pair: a failed offer skips the flag, but the popup's tree as a whole
    // still succeeds.
    steps.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(std::move(offers))));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
