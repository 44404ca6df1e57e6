/*
 * Turns a win count into a behaviour tree that redraws the streak's progress strip. Build reads
 * the configuration and the claim record straight away and settles the stretch, the chest picture
 * and the step count. The actions it queues touch the view only when the tree runs, in the order
 * they were added, so a claim made after the build does not show in that tree.
 */
#include "game/Sources/Runtime/Activities/Streak/Strip/ShowProgressLabelBehaviorTree.h"

#include <vector>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Streak/Strip/StreakStretch.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void ShowProgressLabelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_streakChestIcons, container);
}

BehaviorTree::NodePtr ShowProgressLabelBehaviorTree::Build(int wins) {
    using BehaviorTree::NodeList;
    using TreeNodes::Action;
    // Copied into a local so that the actions capture the reference by value and do not depend on
    // this component.
    const Engine::Ref<StreakProgressLabelView> strip = m_streakProgressLabelView;
    // Clearing comes first because the new stretch may be shorter than the one drawn before;
    // without it the surplus items would stay visible.
    NodeList steps{Action([strip] {
        if (!strip) return;
        for (const auto& item : strip->m_streakProgressLabelItems)
            if (item) item->GetGameObject().SetActive(false);
    })};

    const auto configuration = m_streaksConfigurationProvider ? m_streaksConfigurationProvider->ActiveConfiguration() : nullptr;
    std::vector<int> targets;
    if (configuration)
        for (const auto& [target, rewards] : configuration->WinStreak) targets.push_back(target);
    // This return also keeps an empty list away from StreakStretch::Of, which throws on one.
    if (targets.empty()) {
        Engine::Log::Warning("ShowProgressLabelBehaviorTree: {}; the strip stays empty",
                             configuration ? "the streak has no milestones" : "no active streak configuration");
        return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
    }
    const Streak* streak = m_playerProfile ? m_playerProfile->Streak().get() : nullptr;
    // A raw pointer into the profile's record, used only during this build. The actions capture
    // the finished stretch by value, never this pointer.
    const OrderedMap<int, bool>* claims = streak && streak->Rewards() ? &*streak->Rewards() : nullptr;
    const StreakStretch stretch = StreakStretch::Of(wins, targets, claims);

    // With targets 3, 5, 10 and 4 wins the stretch has 2 steps, 1 of them won: item 0 is lit, item
    // 1 is shown unlit with its inactive mark off. Steps beyond the strip's items are skipped when
    // the action runs.
    for (int i = 0; i < stretch.steps; ++i)
        steps.push_back(Action([strip, i, stretch] {
            if (!strip || i >= static_cast<int>(strip->m_streakProgressLabelItems.size())) return;
            const auto& item = strip->m_streakProgressLabelItems[static_cast<std::size_t>(i)];
            if (!item) return;
            TreeNodes::SetActive(item->m_active, false);
            if (stretch.won > i) TreeNodes::SetActive(item->m_active, true);
            item->GetGameObject().SetActive(true);
            if (i == stretch.steps - 1) TreeNodes::SetActive(item->m_inactive, false);
        }));
    // The position counts milestones from 0. A null picture leaves the reward image as it was.
    const std::shared_ptr<Engine::Sprite> chest =
        m_streakChestIcons ? m_streakChestIcons->GetIconData(stretch.position, static_cast<int>(targets.size())).Closed : nullptr;
    steps.push_back(Action([strip, chest] {
        if (!strip || !strip->m_reward || !chest) return;
        strip->m_reward->SetSprite(chest);
        strip->m_reward->SetColor(Engine::Color::white); // the picture's own colours
    }));
    steps.push_back(Action([strip, count = stretch.steps] {
        // The number is the length of the whole stretch, not what is left of it: in the example
        // above the text says 2 although one more win reaches the target.
        if (strip && strip->m_text) strip->m_text->SetText(fmt::format(fmt::runtime(TextFormat), count));
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
