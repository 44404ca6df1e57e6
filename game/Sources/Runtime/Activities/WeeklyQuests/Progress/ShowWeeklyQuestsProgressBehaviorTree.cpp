/*
 * Builds and feeds the tree that plays the weekly quests popup's progress display. Build reads the
 * week, copies the member references into locals and gives them to the nodes' lambdas by value, so
 * no node captures `this`. The nodes share one DisplayRun: the row bars fill its lists of
 * completed rows and flying stars, and the later steps consume them. Work that depends on those
 * results is wrapped in a FuncBehaviorTree, so it is made when its step starts and not at build.
 * The star and chest loops share one shape: UntilSuccess over a Selector whose first condition
 * ends the loop and whose last branch ends in Fail to force another pass.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/ShowWeeklyQuestsProgressBehaviorTree.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Tasks/CancellationToken.h"
#include "packages/effects/Core/EffectEntries.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using namespace WeeklyQuestsNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using ItemRef = Engine::Ref<WeeklyQuestItemView>;

// What one run of the display works on.
struct DisplayRun {
    // Reset by the tree's last step; TokenOf then hands out the None token.
    std::shared_ptr<Engine::CancellationTokenSource> source;
    std::vector<std::pair<Effects::EffectRef, int>> flyingStars; // in the order the flights started
    std::vector<ItemRef> completed;                              // in completion order
    int earned = 0;
    int shown = 0;   // the chest bar's stars as the flights land
    int landed = 0;  // the stars of the flight taken this pass
};

// One row's part of step 2: its quest and what it was as the step started.
struct RowRun {
    // Set by the row's condition node, which runs before the two nodes that read it.
    std::shared_ptr<WeeklyQuestData> quest;
    int progress = 0;
    // Tells a quest completed since the last showing from one claimed earlier, which must not fly
    // its star again.
    bool claimed = false;
};

Engine::CancellationToken TokenOf(const std::shared_ptr<Engine::CancellationTokenSource>& source) {
    return source ? source->Token() : Engine::CancellationToken::None();
}

// The row's bar animation; a failure is logged and the bar left at its end.
Engine::Task<> AnimateRow(ItemRef item, std::shared_ptr<WeeklyQuestData> quest, Engine::CancellationToken token) {
    std::string failure;
    try {
        // Thrown inside the try so that a row without an animation takes the same way out as one
        // whose animation fails.
        if (!item->ShowProgressCommand()) throw Engine::InvalidOperationError("the row has no bar animation");
        co_await item->ShowProgressCommand()->Execute(quest, token);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (failure.empty()) co_return;
    Engine::Log::Error("Weekly quests: the bar of '{}' failed: {}; it is shown at its end", item ? item->QuestID : std::string(), failure);
    // The row is tested again because it may have gone during the animation. Progress 3 of 5 sets
    // 0.6, 7 of 5 is capped at 1, and a target of 0 gives a full bar instead of a division by
    // zero.
    if (item && item->ProgressBar())
        item->ProgressBar()->SetValue(quest->Target > 0 ? std::min(1.0f, static_cast<float>(quest->QuestProgress()) / static_cast<float>(quest->Target)) : 1.0f);
}

// The chest bar's animation to `stars`; a failure is logged and the display goes on.
Engine::Task<> AnimateChestBar(Engine::Ref<WeeklyQuestsPopupView> view, int stars, Engine::CancellationToken token) {
    std::string failure;
    try {
        // The view is dereferenced inside the try, so an exception from it is logged like one from
        // the animation and does not reach the tree.
        const auto command = Engine::Deref(view, "m_view").ShowWeeklyRewardProgressUpdateCommand();
        if (!command) throw Engine::InvalidOperationError("the chest bar has no animation");
        co_await command->Execute(stars, token);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (!failure.empty()) Engine::Log::Error("Weekly quests: the chest bar failed: {}", failure);
}

// Plays the effect, then holds the sequence until it stops playing. An empty or vanished effect
// counts as finished, so a row without it goes straight on.
NodePtr PlayAndWait(Effects::EffectRef effect) {
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([effect] {
            if (effect) effect->Play();
        }),
        WaitUntil([effect] { return !effect || !effect->IsPlaying(); }),
    });
}

// Empty entries are passed over, and a week with no quests counts as all claimed.
bool AllClaimed(const WeeklyQuests& week) {
    for (const auto& [id, quest] : week.Quests())
        if (quest && !quest->Claimed()) return false;
    return true;
}

// Goes by list order, not by the lowest target, and a target equal to the earned stars is reached.
// With 12 earned and targets 5 (claimed), 10 and 20 it returns the chest of 10; null means none is
// waiting.
std::shared_ptr<WeeklyRewardData> FirstReached(const WeeklyQuests& week, int earned) {
    for (const auto& chest : week.WeeklyRewards())
        if (chest && !chest->Claimed && chest->Target <= earned) return chest;
    return nullptr;
}

} // namespace

// Only the scene references are remapped. The profile, service and reward state are shared
// pointers, which a clone goes on sharing with its source.
void ShowWeeklyQuestsProgressBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_view);
    map.Remap(m_inputBlocker);
    map.Remap(m_showChestRewardTree);
    map.Remap(m_chestRunInstruction);
    map.Remap(m_showAllCompletedTree);
}

void ShowWeeklyQuestsProgressBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_weeklyQuestsService, container);
    Engine::ResolveIfUnset(m_currentWeeklyRewardState, container);
}

BehaviorTree::NodePtr ShowWeeklyQuestsProgressBehaviorTree::Build() {
    const Engine::Ref<WeeklyQuestsPopupView> view = m_view;
    const WeeklyQuestsPopupView& popup = Engine::Deref(view, "m_view");
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    const std::shared_ptr<WeeklyQuests> week = Engine::Deref(profile, "m_playerProfile").WeeklyQuests();
    // Without a week the tree is a plain failure, returned before the cancellation source is made
    // and without touching the input blocker.
    if (!week) return Fail();
    const std::shared_ptr<WeeklyQuestsService> service = m_weeklyQuestsService;
    Engine::Deref(service, "m_weeklyQuestsService");

    // Shared by the nodes' lambdas, as it has to outlive this call and carry results from one step
    // to the next.
    auto run = std::make_shared<DisplayRun>();
    run->source = AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(GetScene());
    // Both star counts are taken before any claim. `shown` must be read here, because the third
    // step overwrites the week's last-shown value before the flights grow the bar from it.
    run->earned = week->EarnedStars();
    run->shown = week->PreviousWeeklyRewardProgress();
    Engine::Transform& list = Engine::Deref(popup.QuestItemsParent(), "QuestItemsParent");
    // Counts inactive children too, since the final positions are sibling indices in the whole
    // list, while `rows` takes just the active ones.
    const int rowCount = list.ChildCount();
    std::vector<ItemRef> rows;
    for (int i = 0; i < rowCount; ++i) {
        Engine::GameObject& child = list.GetChild(i).GetGameObject();
        if (!child.ActiveSelf()) continue;
        if (ItemRef row = child.GetComponent<WeeklyQuestItemView>()) rows.push_back(row);
    }

    // Step 2: a row's bar, then its quest's claim.
    NodeList bars;
    for (const ItemRef& row : rows) {
        // One state per row, shared by the three nodes of its sequence, so rows running side by
        // side do not mix their values.
        auto state = std::make_shared<RowRun>();
        bars.push_back(std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([row, week, state] {
                // The quest is looked up when the row's turn runs, not at build. False ends this
                // row's sequence with neither animation nor claim.
                const auto* quest = row ? week->Quests().Find(row->QuestID) : nullptr;
                if (!quest || !*quest) return false;
                state->quest = *quest;
                // Taken before the animation: progress made while the bar runs stays above the
                // last-shown value and is left for the next showing.
                state->progress = state->quest->QuestProgress();
                state->claimed = state->quest->Claimed();
                return true;
            }),
            std::make_shared<BehaviorTree::TaskNode>([row, state, run] { return AnimateRow(row, state->quest, TokenOf(run->source)); }),
            Action([row, state, run, service] {
                WeeklyQuestData& quest = *state->quest;
                quest.SetPreviousQuestProgress(state->progress);
                // Tests the live progress, not the one stored at the start, so a quest that
                // reaches its target during the animation is claimed in this run.
                if (quest.QuestProgress() < quest.Target) return;
                service->ClaimQuest(row->QuestID);
                if (row->CompleteCheckbox()) row->CompleteCheckbox()->SetActive(true);
                if (row->StarsReward()) row->StarsReward()->SetActive(false);
                // `claimed` holds the state from before ClaimQuest. Reading the quest's flag here
                // would no longer tell a new completion from an old one.
                if (state->claimed) return;
                run->completed.push_back(row);
                if (row->StarFlyEffect()) row->StarFlyEffect()->Play();
                // Queued even when the row has no star effect: an empty effect counts as landed,
                // so the quest's stars still reach the bar.
                run->flyingStars.emplace_back(row->StarFlyEffect(), quest.StarReward);
            }),
        }));
    }
    // A row whose quest is gone (or whose animation failed in the tree) does not hold up the others.
    for (NodePtr& bar : bars) bar = std::make_shared<BehaviorTree::Selector>(NodeList{bar, Condition([] { return true; })});

    // Step 4: one landed flight per pass, the bar grown by its stars.
    const NodePtr flights = std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::Selector>(NodeList{
        Condition([run] { return run->flyingStars.empty(); }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([run] {
                // Takes the first finished flight in starting order, so of two that have both
                // landed the earlier started goes first. If none has landed the pass fails and
                // UntilSuccess asks again.
                const auto landed = std::find_if(run->flyingStars.begin(), run->flyingStars.end(),
                                                 [](const auto& entry) { return !entry.first || !entry.first->IsPlaying(); });
                if (landed == run->flyingStars.end()) return false;
                // A negative reward is raised to 0, so the bar never runs backwards.
                run->landed = std::max(0, landed->second);
                // The entry leaves the list before its animation starts, so each flight is counted
                // once and the list can become empty, which ends the loop.
                run->flyingStars.erase(landed);
                return true;
            }),
            std::make_shared<BehaviorTree::TaskNode>([run, view]() -> Engine::Task<> {
                // A flight worth nothing is dropped without running the bar again to the same
                // value.
                if (run->landed == 0) return Engine::Task<>::CompletedTask();
                // The total is carried from pass to pass: from 4 shown, flights worth 2 and 3 run
                // the bar to 6 and then to 9.
                run->shown += run->landed;
                return AnimateChestBar(view, run->shown, TokenOf(run->source));
            }),
            Fail(),
        }),
    }));

    // Step 6: each chest the earned stars reach, presented and claimed in turn.
    const auto overlay = [view] { return view ? view->WeeklyRewardClaimOverlay() : Engine::Ref<Engine::GameObject>(); };
    const auto chestTree = m_showChestRewardTree;
    const auto chestInstruction = m_chestRunInstruction;
    const NodePtr chests = std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::Selector>(NodeList{
        Condition([week, run] { return !FirstReached(*week, run->earned); }),
        Condition([chestTree, chestInstruction] {
            // Asked after the check for a waiting chest, so the error is logged only when there is
            // one to present. Returning true ends the loop, which would otherwise never succeed.
            if (chestTree && chestInstruction) return false;
            Engine::Log::Error("Weekly quests: the chest presentation is not set; earned chests wait");
            return true;
        }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([week, run, current = m_currentWeeklyRewardState, chestTree, chestInstruction] {
                // Asked afresh on each pass, so the loop moves past a chest only once its Claimed
                // flag is set. The selector's first condition has just found one, hence no null
                // test here.
                const std::shared_ptr<WeeklyRewardData> chest = FirstReached(*week, run->earned);
                if (current) current->SetValue(chest);
                // The previous chest's presentation may still be letting its rewards appear.
                chestInstruction->Stop();
                // Run starts the presentation under its own instruction; this tree follows it by
                // the overlay alone. The first wait below is needed because the overlay may not be
                // up yet, and waiting just for it to be off could pass at once.
                chestInstruction->Run(chestTree->Execute(ChestRewardData{chest->Rewards, chest->ChestLevel}));
            }),
            WaitUntil([overlay] { return Active(overlay()); }),
            WaitUntil([overlay] { return !Active(overlay()); }),
            Action([view, week] {
                // Every chest view is refreshed, not only the one presented. Views and chests are
                // paired by index, up to the end of the shorter list.
                const auto& chestViews = view->WeeklyRewardViews();
                const auto& weekChests = week->WeeklyRewards();
                for (std::size_t i = 0; i < chestViews.size() && i < weekChests.size(); ++i)
                    if (chestViews[i] && weekChests[i]) chestViews[i]->ShowClaimed(weekChests[i]->Claimed);
            }),
            Fail(), // the next chest, from the next tick
        }),
    }));

    // Step 7: the newly completed rows to the list's end, in completion order.
    const Engine::Ref<Engine::Transform> listRef(list);
    // Deferred because `completed` is still empty at build; the rows to move are known once the
    // bars have run.
    const NodePtr moves = std::make_shared<BehaviorTree::FuncBehaviorTree<>>([run, listRef, rowCount]() -> NodePtr {
        const int c = static_cast<int>(run->completed.size());
        // With nothing to move, or the list gone, the step is an empty action and the sequence
        // goes on.
        if (c == 0 || !listRef) return Action([] {});
        Engine::Transform* above = listRef->Parent();
        NodeList each;
        for (int i = 0; i < c; ++i) {
            const ItemRef row = run->completed[static_cast<std::size_t>(i)];
            // The completed rows take the last places: with 6 children and 2 completed rows,
            // places 4 and 5. The clamp keeps the index inside the list as it now stands.
            const int position = std::clamp(i + rowCount - c, 0, listRef->ChildCount() - 1);
            // Start and goal are read for all rows before any of them moves, as taking a row out
            // of the list shifts the indices of those after it.
            const Engine::Vector3 a = row->GetGameObject().GetTransform().Position();
            const Engine::Vector3 b = listRef->GetChild(position).Position();
            const double scaleUp = row->ScaleUpEffect() ? row->ScaleUpEffect()->Duration() : 0.0;
            each.push_back(std::make_shared<BehaviorTree::Sequence>(NodeList{
                Action([row, a, b] {
                    if (const auto& move = row->MoveToPositionEffect()) {
                        move->SetFrom(a);
                        move->SetTo(b);
                        if (const auto& scaleDown = row->ScaleDownEffect(); scaleDown && move->Duration() > 0)
                            scaleDown->SetDuration(Engine::Vector3::Distance(a, b) / move->Duration());
                    }
                }),
                std::make_shared<BehaviorTree::Wait>(scaleUp * 1000.0 * static_cast<double>(c - 1 - i)),
                PlayAndWait(row->ScaleUpEffect()),
                Action([row, above, listRef] {
                    // The row is taken out of the list for its move and put directly after it
                    // among the list's siblings. The wait before the scale-up staggers the rows
                    // from the last to the first: 3 rows with a 0.2 second scale-up wait 400, 200
                    // and 0 ms.
                    if (row->ProgressBar()) row->ProgressBar()->GetGameObject().SetActive(false);
                    Engine::Transform& at = row->GetGameObject().GetTransform();
                    at.SetParent(above, true);
                    at.SetSiblingIndex(listRef->GetSiblingIndex() + 1);
                }),
                PlayAndWait(row->MoveDownEffect()),
            }));
        }
        return std::make_shared<BehaviorTree::Sequence>(NodeList{
            std::make_shared<BehaviorTree::Parallel>(std::move(each)),
            Action([run, listRef, rowCount, c] {
                // Runs after all moves have ended. Ascending order matters: with 6 children and 2
                // moved, the 4 others hold places 0 to 3, so the first goes to 4 and the next to
                // 5.
                for (int i = 0; i < c; ++i) {
                    Engine::Transform& at = run->completed[static_cast<std::size_t>(i)]->GetGameObject().GetTransform();
                    at.SetParent(listRef.Get(), true);
                    at.SetSiblingIndex(i + rowCount - c);
                }
            }),
        });
    });

    const Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> allCompleted = m_showAllCompletedTree;
    const Engine::Ref<Engine::GameObject> blocker = m_inputBlocker;
    // The blocker goes off before the chests, so input is blocked only while bars and stars play.
    // The source is disposed last, after the row and chest bar animations that take its token.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([blocker] {
            if (blocker) blocker->SetActive(true);
        }),
        std::make_shared<BehaviorTree::Parallel>(std::move(bars)),
        Action([week, run] { week->SetPreviousWeeklyRewardProgress(run->earned); }),
        flights,
        Action([blocker] {
            if (blocker) blocker->SetActive(false);
        }),
        chests,
        moves,
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([week, allCompleted]() -> NodePtr {
            // Asked when the step is reached, so claims made earlier in this run count.
            if (!AllClaimed(*week)) return Action([] {});
            return allCompleted ? allCompleted->Execute() : Action([] {});
        }),
        Action([run] {
            if (run->source) run->source->Dispose();
            run->source.reset();
        }),
    });
}

} // namespace Client::Runtime
