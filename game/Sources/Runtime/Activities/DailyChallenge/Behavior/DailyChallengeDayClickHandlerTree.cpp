/*
 * Builds the tree that moves the calendar's selection from one day cell to another and sets the
 * play buttons to match. Build compares the new cell with the clock and then combines Deselect,
 * Select, HidePlayButton or ShowComeBackCaption. The choice of day, lock and level is fixed during
 * Build, while the nodes change the view when they run. Two pieces of state last between runs:
 * m_previousSelectedDailyChallengeDay, written during the build, and m_initialSelect, which keeps
 * the first selection from being reported as a tap.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeDayClickHandlerTree.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarSelectedDay.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowComeBackCaptionBehaviorTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/CalendarSelectedDayState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;

namespace {

template <typename T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

} // namespace

// The two members left out take their default initialisers. Copying m_initialSelect would share
// one flag between both trees, so a selection in one would end the first selection of the other. A
// new injected or scene field has to be added to this list by hand, or copies start without it.
DailyChallengeDayClickHandlerTree::DailyChallengeDayClickHandlerTree(const DailyChallengeDayClickHandlerTree& other)
    : ComponentBehaviorTree(other),
      m_windowView(other.m_windowView),
      m_calendarSelectedDayState(other.m_calendarSelectedDayState),
      m_showComeBackCaptionBehaviorTree(other.m_showComeBackCaptionBehaviorTree),
      m_playerProfile(other.m_playerProfile),
      m_dailyChallengeConfigurationProvider(other.m_dailyChallengeConfigurationProvider),
      m_playOneShotHaptic(other.m_playOneShotHaptic),
      m_sendScreenInteractionAnalyticsEventCommand(other.m_sendScreenInteractionAnalyticsEventCommand),
      m_hapticsConfigurationProvider(other.m_hapticsConfigurationProvider) {}

void DailyChallengeDayClickHandlerTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_windowView);
    map.Remap(m_calendarSelectedDayState);
    map.Remap(m_showComeBackCaptionBehaviorTree);
    map.Remap(m_previousSelectedDailyChallengeDay);
}

void DailyChallengeDayClickHandlerTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_calendarSelectedDayState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    if (!m_dailyChallengeConfigurationProvider) m_dailyChallengeConfigurationProvider = container.TryResolve<DailyChallengeConfigurationProvider>();
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

NodePtr DailyChallengeDayClickHandlerTree::HidePlayButton() const {
    return Action([view = m_windowView] {
        if (view) TreeNodes::SetActive(view->PlayButtonParent(), false);
    });
}

NodePtr DailyChallengeDayClickHandlerTree::Deselect(const DayView& cell) const {
    const auto data = m_playerProfile ? m_playerProfile->DailyChallengeData() : nullptr;
    const std::optional<CalendarSelectedDay> day = CalendarSelectedDay::Of(cell->DayNumber(), data.get());
    // Select hides the lock image, so this works out whether it has to come back. On the 10th, an
    // Unlocked day 8 gets its lock again, while day 10 does not. A day number that
    // CalendarSelectedDay::Of refuses gives false.
    const bool lock = day && day->Status == DailyChallengeDayStatus::Unlocked && !day->IsToday;
    return Action([cell, lock] {
        // The cell is checked again here because the node runs later than the build that captured
        // it.
        if (!cell) return;
        SetShown(cell->SelectedDayBackground(), false);
        SetShown(cell->SelectedDayBeforeBackground(), false);
        SetShown(cell->LockImage(), lock);
    });
}

NodePtr DailyChallengeDayClickHandlerTree::ShowComeBackCaption(const DayView& cell) const {
    const Engine::Ref<ShowComeBackCaptionBehaviorTree> caption = m_showComeBackCaptionBehaviorTree;
    if (!caption) {
        Engine::Log::Error("Daily challenge day click: m_showComeBackCaptionBehaviorTree is not set; no come-back caption");
        // An empty step keeps the result a usable node, so the tap ends without touching the
        // selection.
        return Action([] {});
    }
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([caption] {
            // Stopping comes first, so that a caption still running for an earlier tap is ended
            // before the next step starts it with the new date.
            if (caption) caption->StopRunning();
        }),
        BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(caption, cell->Date()),
    });
}

NodePtr DailyChallengeDayClickHandlerTree::Select(const DayView& cell) {
    const auto data = m_playerProfile ? m_playerProfile->DailyChallengeData() : nullptr;
    const std::optional<CalendarSelectedDay> found = CalendarSelectedDay::Of(cell->DayNumber(), data.get());
    if (!found) {
        Engine::Log::Warning("Daily challenge day click: day {} is not a day of this month; nothing is selected", cell->DayNumber());
        // Build has already stored this cell as the previous one. It is cleared again because
        // nothing was selected, and the next tap would otherwise deselect a cell that was never
        // highlighted.
        m_previousSelectedDailyChallengeDay = {};
        return HidePlayButton();
    }
    const CalendarSelectedDay day = *found;

    std::shared_ptr<const DailyChallengeConfiguration> month;
    // A provider that throws is treated like a missing one: month stays null, level becomes null,
    // and the day is still selected but cannot be played.
    try {
        if (m_dailyChallengeConfigurationProvider) month = m_dailyChallengeConfigurationProvider->Get();
    } catch (const std::exception& e) {
        Engine::Log::Error("Daily challenge day click: the month configuration cannot be read: {}", e.what());
    }
    const std::shared_ptr<const LevelConfiguration> level = month ? CalendarSelectedDay::Level(*month, day.DayNumber) : nullptr;
    if (!level)
        Engine::Log::Error("Daily challenge day click: the month has no level for day {}; the play buttons are hidden", day.DayNumber);
    const bool playable = level != nullptr;
    const bool hard = level && level->IsHard();

    const Engine::Ref<DailyChallengeWindowView> view = m_windowView;
    // Takes a pointer to one of the view's accessors and calls it when the node runs, so the view
    // is checked at that moment. The on/off value is fixed during the build.
    const auto shown = [view](auto part, bool on) {
        return Action([view, part, on] {
            if (view) TreeNodes::SetActive((view.Get()->*part)(), on);
        });
    };
    const std::shared_ptr<BehaviorTree::StateProperty<bool>> initial = m_initialSelect;
    // The visible changes come first and the report follows. The step that clears the
    // first-selection flag has to stay last, because the reporting step before it still reads that
    // flag.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([state = m_calendarSelectedDayState, number = day.DayNumber] {
            if (state) state->SetValue(number);
        }),
        Action([cell, locked = day.Locked] { SetShown(locked ? cell->SelectedDayBeforeBackground() : cell->SelectedDayBackground(), true); }),
        Action([cell] { SetShown(cell->LockImage(), false); }),
        shown(&DailyChallengeWindowView::PlayButtonParent, true),
        shown(&DailyChallengeWindowView::DescriptionText, false),
        shown(&DailyChallengeWindowView::PlayButtonFree, playable && day.Free()),
        shown(&DailyChallengeWindowView::PlayButtonAd, playable && day.Locked),
        shown(&DailyChallengeWindowView::IsHardLevelBadge, hard),
        Action([initial, day, haptic = m_playOneShotHaptic, haptics = m_hapticsConfigurationProvider,
                screen = m_sendScreenInteractionAnalyticsEventCommand] {
            // Read when the node runs. In a new window the flag is true, so the first selection
            // leaves this step without haptic or event and the next step clears it; the second
            // selection finds false and is reported. The return ends this step alone, not the
            // Sequence.
            if (initial->Value()) return;
            if (haptic && haptics) {
                // Caught here so that a failing haptic does not stop the analytics event below it.
                try {
                    haptic->Execute(haptics->FirstEntry(Haptic::HapticConfig::EntryType::SelectDCDay));
                } catch (const std::exception& e) {
                    Engine::Log::Error("Daily challenge day click: the haptic failed: {}", e.what());
                }
            }
            if (!screen) return;
            // The lambda captures by reference, so it has to be called before this step returns.
            SendLevelAnalytics([&] {
                Analytics::SendScreenInteractionAnalyticsEventCommand::EventData data;
                data.ScreenElement = day.Locked ? "locked_day" : "unlocked_day";
                data.ScreenName = "Calendar";
                data.GameMode = GameMode::DailyChallenge;
                data.AdditionalPayload = Analytics::MakeAnalyticsPayload({{"seed", ::SolVendar::Analytics::PayloadValue(day.Seed())}});
                screen->Execute(std::move(data));
            });
        }),
        Action([initial] { initial->SetValue(false); }),
    });
}

NodePtr DailyChallengeDayClickHandlerTree::Build(DayView cell) {
    // Copied before the member is overwritten below, since Deselect needs the old cell.
    const DayView previous = m_previousSelectedDailyChallengeDay;
    if (!cell) {
        m_previousSelectedDailyChallengeDay = {};
        m_initialSelect->SetValue(false);
        if (!previous) return HidePlayButton();
        return std::make_shared<BehaviorTree::Sequence>(NodeList{Deselect(previous), HidePlayButton()});
    }
    // Today counts as playable: a cell dated today at 00:00 is not later than 14:30 today, but
    // tomorrow's 00:00 is. Returning before the member is written leaves the earlier selection in
    // place.
    if (cell->Date() > Engine::DateTime::Now()) return ShowComeBackCaption(cell);
    // Has to come before Select, which clears the member again when the day is refused.
    m_previousSelectedDailyChallengeDay = cell;
    NodePtr select = Select(cell);
    if (!previous) return select;
    // Deselect must run first. When the same cell is tapped twice, Select then switches its
    // background back on and its lock off; the other order would leave it looking unselected.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{Deselect(previous), std::move(select)});
}

} // namespace Client::Runtime
