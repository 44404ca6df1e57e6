/*
 * Fills the weekly quests popup and leads the player through what is pending before the progress
 * display starts. Build puts the steps into one sequence, so a later step begins only when the one
 * before it has succeeded; the countdown and the progress display are launched on run instructions
 * of their own. The steps share the profile, which they read again as they run, and the star count
 * captured at build. The introduction and the chest loop hold the sequence back by watching
 * whether their panel or overlay is active.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/InitWeeklyQuestsPopupBehaviorTree.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Object.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/InitWeeklyQuestItemBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/InitWeeklyRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyChestBar.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using namespace WeeklyQuestsNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
namespace BTE = BehaviorTree::Engine;

// Open means not claimed, so a completed quest whose stars still wait counts as open. Null entries
// are skipped, and a week without quests gives false, which leads to the all-claimed branch.
bool AnyOpen(const WeeklyQuests& week) {
    for (const auto& [id, quest] : week.Quests())
        if (quest && !quest->Claimed()) return true;
    return false;
}

// Returns the first chest in list order that is not claimed, or null. Once that chest is marked as
// claimed, the next call moves on to the following one; the chest loop relies on this to advance.
std::shared_ptr<WeeklyRewardData> FirstCarried(const WeeklyQuests& week) {
    for (const auto& chest : week.UnclaimedWeeklyRewards())
        if (chest && !chest->Claimed) return chest;
    return nullptr;
}

// The tree of type T and the run instruction on the object of `view`.
template <typename T, typename View>
std::pair<Engine::Ref<T>, Engine::Ref<BTE::BehaviorTreeRunInstruction>> TreeOf(const View& view) {
    // Either reference may come back empty, so callers test both before running anything.
    return {view.GetGameObject().template GetComponent<T>(), view.GetGameObject().template GetComponent<BTE::BehaviorTreeRunInstruction>()};
}

} // namespace

// Each scene reference of the class has to be listed here, or a clone would go on driving the
// original popup's object. The services are shared pointers and stay common to both copies.
void InitWeeklyQuestsPopupBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_view);
    map.Remap(m_infoPanel);
    map.Remap(m_timerTree);
    map.Remap(m_timerRunInstruction);
    map.Remap(m_showAllCompletedTree);
    map.Remap(m_showInfoTree);
    map.Remap(m_infoRunInstruction);
    map.Remap(m_showChestRewardTree);
    map.Remap(m_chestRunInstruction);
    map.Remap(m_progressTree);
    map.Remap(m_progressRunInstruction);
}

void InitWeeklyQuestsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_weeklyQuestItemFactory, container);
    Engine::ResolveIfUnset(m_currentWeeklyRewardState, container);
    Engine::ResolveIfUnset(m_sendFunnelAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr InitWeeklyQuestsPopupBehaviorTree::Build() {
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    Engine::Deref(profile, "m_playerProfile");
    const auto& week = profile->WeeklyQuests();
    // Without a week the bar starts from 0. QuestList takes this number by value for both the bar
    // and its text, so the two agree.
    const int shownStars = week ? week->PreviousWeeklyRewardProgress() : 0;
    const Tree timer = m_timerTree;
    const Tree allCompleted = m_showAllCompletedTree;
    const Tree progress = m_progressTree;
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Launch(m_timerRunInstruction, [timer]() -> NodePtr { return timer ? timer->Execute() : nullptr; }, "the countdown"),
        BehaviorTree::BehaviorTreeIf::Create(Condition([profile] { return profile->WeeklyQuests() && AnyOpen(*profile->WeeklyQuests()); }))
            ->Then(QuestList(shownStars))
            ->Else(std::make_shared<BehaviorTree::FuncBehaviorTree<>>([allCompleted]() -> NodePtr {
                // Execute is called when the branch is reached, not at build. Without a tree the
                // branch fails, which ends the whole sequence before the introduction.
                return allCompleted ? allCompleted->Execute() : Fail();
            })),
        Introduction(),
        CarriedChests(),
        Launch(m_progressRunInstruction, [progress]() -> NodePtr { return progress ? progress->Execute() : nullptr; }, "the progress display"),
    });
}

BehaviorTree::NodePtr InitWeeklyQuestsPopupBehaviorTree::QuestList(int shownStars) const {
    return Action([view = m_view, profile = m_playerProfile, factory = m_weeklyQuestItemFactory, shownStars] {
        const WeeklyQuestsPopupView& popup = Engine::Deref(view, "m_view");
        // Dereferenced without a test because the branch's condition has just found a week with an
        // open quest.
        const WeeklyQuests& week = *profile->WeeklyQuests();
        Engine::Transform& parent = Engine::Deref(popup.QuestItemsParent(), "QuestItemsParent");
        std::vector<std::pair<Engine::Ref<WeeklyQuestItemView>, std::string>> items;
        for (const auto& [id, quest] : week.Quests()) {
            if (!quest) continue;
            Engine::Ref<WeeklyQuestItemView> item = Engine::Deref(factory, "m_weeklyQuestItemFactory").Create(popup.WeeklyQuestItemViewTemplate(), &parent);
            Engine::Transform& at = item->GetGameObject().GetTransform();
            if (quest->Claimed()) {
                // Claimed rows go to the end and open ones to the front, which reverses the open
                // ones. With A and C open and B and D claimed, visited as A, B, C, D, the rows end
                // up as C, A, B, D.
                at.SetAsLastSibling();
                if (item->ProgressBar()) item->ProgressBar()->GetGameObject().SetActive(false);
                for (const auto& image : item->BackgroundImages())
                    if (image) image->SetColor(item->CompletedQuestColor());
            } else {
                at.SetAsFirstSibling();
            }
            item->QuestID = id;
            items.emplace_back(item, id);
        }
        // Rows are shown and started in a second pass, when each has its id, its place and its
        // claimed look.
        for (const auto& [item, id] : items) {
            item->GetGameObject().SetActive(true);
            const auto [tree, instruction] = TreeOf<InitWeeklyQuestItemBehaviorTree>(*item);
            if (tree && instruction) instruction->Run(tree->Execute(id));
        }
        // This has to follow the creation loop, which copies the template. Detaching it first
        // takes it out of the list at once, whenever the destruction itself takes effect.
        if (const Engine::Ref<WeeklyQuestItemView> original = popup.WeeklyQuestItemViewTemplate()) {
            original->GetGameObject().GetTransform().SetParent(nullptr, true);
            Engine::Object::Destroy(&original->GetGameObject());
        }

        // The last target is the common scale for the chest positions, the bar's fill and the
        // text, so a chest's place matches the fill that reaches it.
        const int last = WeeklyChestBar::LastTarget(week);
        const auto& chests = week.WeeklyRewards();
        const auto& bar = popup.WeeklyRewardsProgressBar();
        const float width = bar ? bar->GetGameObject().template GetComponent<Engine::RectTransform>()->SizeDelta().x : 0.0f;
        // Views and chests are paired by index up to the shorter list: with 3 views and 2 chests
        // the third view is left as it was.
        for (std::size_t i = 0; i < popup.WeeklyRewardViews().size() && i < chests.size(); ++i) {
            const Engine::Ref<WeeklyRewardItemView>& chestView = popup.WeeklyRewardViews()[i];
            if (!chestView) continue;
            if (!chests[i]) {
                Engine::Log::Warning("Weekly quests: chest slot {} of the week is empty; its view stays hidden", i);
                continue;
            }
            if (const Engine::Ref<Engine::RectTransform> rect = chestView->GetGameObject().template GetComponent<Engine::RectTransform>()) {
                Engine::Vector2 position = rect->AnchoredPosition();
                // Only x changes; y keeps its layout value. A target of 20 with a last target of
                // 40 lies half way along the bar.
                position.x = WeeklyChestBar::ChestX(chests[i]->Target, last, width);
                rect->SetAnchoredPosition(position);
            }
            chestView->GetGameObject().SetActive(true);
            const auto [tree, instruction] = TreeOf<InitWeeklyRewardBehaviorTree>(*chestView);
            // The tree is given the chest's index in the week, not the chest, so the views must
            // keep the order of WeeklyRewards.
            if (tree && instruction) instruction->Run(tree->Execute(static_cast<int>(i)));
        }
        if (bar) {
            // At 0 stars the fill graphic is switched off as well as the value being set.
            if (bar->FillRect()) bar->FillRect()->GetGameObject().SetActive(shownStars > 0);
            bar->SetValue(WeeklyChestBar::Fill(shownStars, last));
        }
        // With 7 stars shown and a last target of 30 this reads "7/30".
        if (popup.WeeklyRewardProgressText()) popup.WeeklyRewardProgressText()->SetText(fmt::format("{}/{}", shownStars, last));
    });
}

BehaviorTree::NodePtr InitWeeklyQuestsPopupBehaviorTree::Introduction() const {
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    const int tutorialLevel = Engine::Deref(m_gameConfigurationProvider, "m_gameConfigurationProvider").Configuration()->WeeklyQuestsTutorialLevel;
    const Tree info = m_showInfoTree;
    const Engine::Ref<Engine::GameObject> panel = m_infoPanel;
    // The threshold itself counts: with a tutorial level of 12, level 12 qualifies and 11 does
    // not. The level is read at each run, the threshold once at build. The week is tested before
    // Unlocked is read from it.
    return BehaviorTree::BehaviorTreeIf::Create(Condition([profile, tutorialLevel] {
               return profile->CurrentLevel() >= tutorialLevel && profile->WeeklyQuests() && !profile->WeeklyQuests()->Unlocked;
           }))
        ->Then(std::make_shared<BehaviorTree::Sequence>(NodeList{
            // The next step succeeds as soon as the panel is inactive and does not first wait for
            // it to appear, so the info tree must have shown the panel by the time that step
            // looks.
            Launch(m_infoRunInstruction, [info]() -> NodePtr { return info ? info->Execute() : nullptr; }, "the info tree"),
            WaitUntil([panel] { return !Active(panel); }),
            Action([profile, funnel = m_sendFunnelAnalyticsEventCommand] {
                // This makes the condition above false from now on, so the introduction is not
                // repeated for this week object.
                profile->WeeklyQuests()->Unlocked = true;
                if (funnel) funnel->Execute({"Weekly_Quests_Tutorial_Complete", WeeklyQuestsPopupNames::Screen, GameMode::Journey});
            }),
        }));
}

BehaviorTree::NodePtr InitWeeklyQuestsPopupBehaviorTree::CarriedChests() const {
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    const Engine::Ref<WeeklyQuestsPopupView> view = m_view;
    // The overlay is looked up through the view at each check; without a view the result is an
    // empty reference.
    const auto overlay = [view] { return view ? view->WeeklyRewardClaimOverlay() : Engine::Ref<Engine::GameObject>(); };
    const auto chestTree = m_showChestRewardTree;
    // UntilSuccess repeats the selector until one of its two conditions succeeds; the sequence
    // always ends in a failure, which starts another pass. With two carried chests, pass one
    // presents the first, pass two the second, and pass three finds none and ends the loop. The
    // wait for the overlay to appear comes before the wait for it to go, since the latter alone
    // would succeed before the chest was shown.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::Selector>(NodeList{
        Condition([profile] { return !profile->WeeklyQuests() || !FirstCarried(*profile->WeeklyQuests()); }),
        // Without the chest presentation nothing could be claimed: the loop ends.
        Condition([chestTree, instruction = m_chestRunInstruction] {
            if (chestTree && instruction) return false;
            Engine::Log::Error("Weekly quests: the chest presentation is not set; carried chests wait");
            return true;
        }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([profile, current = m_currentWeeklyRewardState, chestTree, instruction = m_chestRunInstruction] {
                // The selector gets here only after its first condition has found a chest, so the
                // week and the chest are used without a test.
                const std::shared_ptr<WeeklyRewardData> chest = FirstCarried(*profile->WeeklyQuests());
                // Set before the presentation starts, because the overlay's claim button pays
                // whichever chest this state holds.
                if (current) current->SetValue(chest);
                // The previous chest's presentation may still be letting its rewards appear.
                instruction->Stop();
                instruction->Run(chestTree->Execute(ChestRewardData{chest->Rewards, chest->ChestLevel}));
            }),
            WaitUntil([overlay] { return Active(overlay()); }),
            WaitUntil([overlay] { return !Active(overlay()); }),
            Fail(), // the next carried chest, from the next tick
        }),
    }));
}

} // namespace Client::Runtime
