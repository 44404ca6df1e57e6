/*
 * Draws the milestone track of the calendar window and builds the steps that animate new progress
 * and present reached chests. Build paints sliders and views at once from the saved data, then
 * returns a Sequence whose steps run later and read the shared player data again. DayComplete
 * supplies the middle of that Sequence, and its own inner steps are created only when it starts.
 * PreviousRewardProgress links the parts: it sets the slider's starting value, decides whether the
 * day-complete part runs, and is brought level with RewardProgress once the fill has ended.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeProgressUpdateTree.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeProgressUpdateCommand.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeTrack.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;

namespace {

using DayView = Engine::Ref<DailyChallengeCalenderDayView>;

// Does nothing when the view or its canvas group is gone, so the deferred steps can call it after
// the window closes.
void SetInteractable(const Engine::Ref<DailyChallengeWindowView>& view, bool interactable) {
    if (view && view->PopupCanvasGroup()) view->PopupCanvasGroup()->SetInteractable(interactable);
}

// The first cell of the current month showing `day`; none when the month has no such day.
DayView CellOfDay(const DailyChallengeWindowView& view, int day) {
    for (const DayView& cell : view.CurrentWeekDayViews())
        if (cell && cell->DayNumber() == day) return cell;
    return {};
}

} // namespace

void DailyChallengeProgressUpdateTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_dailyChallengeWindowView);
    map.Remap(m_showChestRewardBehaviorTree);
    map.Remap(m_dailyChallengeProgressUpdateCommand);
}

void DailyChallengeProgressUpdateTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    // The provider may stay null after this; MonthId then logs an error and gives an empty id.
    if (!m_dailyChallengeConfigurationProvider) m_dailyChallengeConfigurationProvider = container.TryResolve<DailyChallengeConfigurationProvider>();
    Engine::ResolveIfUnset(m_sendEventCompleteAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
}

// A milestone is drawn only if it has both a view and a slider, so the smallest of the three
// counts wins: 5 milestones, 4 views and 6 sliders give 4.
int DailyChallengeProgressUpdateTree::DrawnMilestones(int count) {
    const DailyChallengeWindowView& view = Engine::Deref(m_dailyChallengeWindowView, "m_dailyChallengeWindowView");
    const int views = static_cast<int>(view.MilestoneViews().size());
    const int sliders = static_cast<int>(view.ProgressSliders().size());
    const int drawn = std::min({count, views, sliders});
    if (drawn < count && !m_mismatchLogged) {
        m_mismatchLogged = true;
        Engine::Log::Error("Daily challenge: the track has {} milestones, the window {} milestone views and {} sliders; only {} are drawn",
                           count, views, sliders, drawn);
    }
    return drawn;
}

NodePtr DailyChallengeProgressUpdateTree::DayComplete() const {
    // Members are copied into locals so that the lambda holds its own references and does not
    // capture this tree.
    const Engine::Ref<DailyChallengeWindowView> view = m_dailyChallengeWindowView;
    const std::shared_ptr<DailyChallengeData> data = m_playerProfile->DailyChallengeData();
    const auto months = m_dailyChallengeConfigurationProvider;
    const auto generic = m_sendGenericAnalyticsEventCommand;
    const auto complete = m_sendEventCompleteAnalyticsEventCommand;
    const Engine::Ref<DailyChallengeProgressUpdateCommand> fill = m_dailyChallengeProgressUpdateCommand;
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([view, data, months, generic, complete, fill]() -> NodePtr {
        // Any value below 2, including 0 or a negative one, selects day 1.
        const int day = data->LastPlayedDayNum < 2 ? 1 : data->LastPlayedDayNum;
        const DayView cell = CellOfDay(Engine::Deref(view, "m_dailyChallengeWindowView"), day);
        if (!cell) Engine::Log::Warning("Daily challenge: no cell of day {} this month; its completion effect is skipped", day);
        const Effects::EffectRef effect = cell ? cell->ShowCompleteEffect() : Effects::EffectRef();
        // Read once when the branch starts, so both analytics events carry the same month id.
        const std::string monthId = DailyChallengeTrack::MonthId(months);
        return std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([generic, data, monthId] {
                // A missing command skips the event only; the steps after it still run.
                if (!generic) return;
                Analytics::AnalyticsEventData event(Analytics::Events::EventProgress);
                event.GameType = Analytics::GameTypes::DailyChallenge;
                event.ArgumentType = "chalenge_id";
                event.ArgumentValue = monthId;
                event.ScreenName = Analytics::Screens::Calendar;
                event.Payload = Analytics::MakeAnalyticsPayload(
                    {{"type", std::string(Analytics::MetaEvents::DailyChallenge)},
                     {"progress", 1},
                     {"total_progress", DailyChallengeTrack::CompletedDaysOfMonth(*data, Engine::DateTime::Now())}});
                generic->Execute(std::move(event));
            }),
            Action([effect] {
                if (effect) effect->Play();
            }),
            TreeNodes::WaitUntil([effect] { return !effect || !effect->IsPlaying(); }),
            std::make_shared<BehaviorTree::TaskNode>([fill] {
                return Engine::Deref(fill, "m_dailyChallengeProgressUpdateCommand").Execute(Engine::CancellationToken::None());
            }),
            Action([data] { data->PreviousRewardProgress = data->RewardProgress(); }),
            Action([data, complete, monthId] {
                const DailyChallengeTrack::Milestones& track = DailyChallengeTrack::Of(*data);
                // The comparison is for equality, so the event is sent only on landing exactly on
                // the last Target. With a last Target of 20, progress 19 or 21 sends nothing.
                if (track.empty() || data->RewardProgress() != track.back().Target || !complete) return;
                complete->Execute({Analytics::MetaEvents::DailyChallenge, monthId, Analytics::Screens::Calendar, nullptr,
                                   GameMode::DailyChallenge, "challenge_id"});
            }),
        });
    });
}

NodePtr DailyChallengeProgressUpdateTree::Build() {
    DailyChallengeWindowView& view = Engine::Deref(m_dailyChallengeWindowView, "m_dailyChallengeWindowView");
    const std::shared_ptr<DailyChallengeData> data = Engine::Deref(m_playerProfile, "m_playerProfile").DailyChallengeData();
    Engine::Deref(data, "DailyChallengeData");
    const DailyChallengeTrack::Milestones track = DailyChallengeTrack::Of(*data);
    const int n = static_cast<int>(track.size());
    int r = data->ReceivedRewardsNum;
    if (r < 0 || r > n) {
        // Only the local count is clamped, for example -1 to 0; the stored ReceivedRewardsNum
        // keeps its value.
        Engine::Log::Error("Daily challenge: {} chests claimed of a track of {}; read as {}", r, n, std::clamp(r, 0, n));
        r = std::clamp(r, 0, n);
    }
    const int drawn = DrawnMilestones(n);

    const auto& views = view.MilestoneViews();
    const auto& sliders = view.ProgressSliders();
    // Runs to the longer of the two lists so that surplus widgets are hidden too: with 3 drawn
    // milestones and 5 sliders, sliders 3 and 4 are switched off.
    for (int k = 0; k < static_cast<int>(std::max(views.size(), sliders.size())); ++k) {
        const bool shown = k < drawn;
        const bool claimed = k < r;
        const auto index = static_cast<std::size_t>(k);
        if (index < sliders.size() && sliders[index]) {
            sliders[index]->GetGameObject().SetActive(shown);
            if (shown) sliders[index]->SetValue(claimed ? 1.0f : 0.0f);
        }
        // Tested after the slider is handled, since a slider may exist at an index that has no
        // view.
        if (index >= views.size() || !views[index]) continue;
        MilestoneView& milestone = *views[index];
        milestone.GetGameObject().SetActive(shown);
        if (!shown) continue;
        TreeNodes::SetActive(milestone.RewardCheckbox(), claimed);
        if (milestone.CanvasGroup()) milestone.CanvasGroup()->SetAlpha(claimed ? milestone.ReceivedRewardAlpha() : 1.0f);
        if (milestone.MilestoneDay()) milestone.MilestoneDay()->SetText(std::to_string(track[index].Target));
    }
    // Goes up to n rather than drawn, so a chest without widgets is still presented. With Targets
    // 5, 10 and 20, no chest claimed and progress 12, this collects 0 and 1.
    std::vector<int> reached;
    for (int i = r; i < n; ++i)
        if (data->RewardProgress() >= track[static_cast<std::size_t>(i)].Target) reached.push_back(i);
    // Comes after the loop, so a fully claimed track is still painted before the tree ends with an
    // empty step.
    if (r == n) return Action([] {});
    // Must come after the loop, which has just set this slider to 0. With Targets 5 and 10, one
    // chest claimed and previous progress 9, it starts at (9 - 5) / 5 = 0.8, and the fill command
    // continues from there.
    if (r < drawn) sliders[static_cast<std::size_t>(r)]->SetValue(DailyChallengeTrack::Fill(track, r, data->PreviousRewardProgress));

    const Engine::Ref<DailyChallengeWindowView> viewRef = m_dailyChallengeWindowView;
    NodeList steps{
        Action([viewRef] { SetInteractable(viewRef, false); }),
        TreeNodes::WaitUntil([viewRef] {
            const Effects::EffectRef appear = viewRef ? viewRef->AppearanceEffect() : Effects::EffectRef();
            return !appear || !appear->IsPlaying();
        }),
        BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition([data] { return data->PreviousRewardProgress != data->RewardProgress(); }))
            ->Then(DayComplete()),
        Action([viewRef] { SetInteractable(viewRef, true); }),
    };
    const auto chest = m_showChestRewardBehaviorTree;
    for (const int i : reached) {
        // The rewards are copied into the lambda because track is local to Build and is gone when
        // the step runs.
        ChestRewardData chestData{track[static_cast<std::size_t>(i)].Rewards, i};
        // The wrapper delays Execute until the Sequence reaches this chest, so each presentation
        // is built after the one before it has ended.
        steps.push_back(std::make_shared<BehaviorTree::FuncBehaviorTree<>>([chest, chestData]() -> NodePtr {
            return Engine::Deref(chest, "m_showChestRewardBehaviorTree").Execute(chestData);
        }));
    }
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
