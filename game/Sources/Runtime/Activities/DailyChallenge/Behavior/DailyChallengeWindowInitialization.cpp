/*
 * Makes the calendar's pages and cells at once, while the tree is being built, and leaves
 * everything else to nodes that run later in one Sequence. The profile record links the two
 * phases: BuildPages cleans it and draws the pages from it, and the first-use and reminder steps
 * read it again when they run. The nodes capture copies of the references and shared pointers they
 * use, never `this`, so changing a field after Build does not reach a tree already made.
 * BuildPages must come first, since it fills m_dayViews and dereferences the profile that the
 * later helpers use directly.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeWindowInitialization.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarCleanup.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarMonthPages.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarPageHandler.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeCalendarDayClickRunner.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeWindowTimerTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/IDailyChallengeProgressTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowInfoOverlayTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/ShowDailyChallengeWindowState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/ResolveSoundPlayer.h"
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

std::shared_ptr<Engine::Component> DailyChallengeWindowInitialization::Clone() const {
    // The member-wise copy shares the profile, state and funnel command with the source, and its
    // Refs still point at the source's objects until RemapReferences has run.
    return std::make_shared<DailyChallengeWindowInitialization>(*this);
}

// Has to name each Ref field, the cells in m_dayViews included; one left out would keep a cloned
// window tied to the original's objects. The shared_ptr services are shared on purpose and need no
// line, so only a new Ref field calls for one here.
void DailyChallengeWindowInitialization::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_dayItemTemplate);
    map.Remap(m_pageTemplate);
    map.Remap(m_dailyChallengeCalendarDayClickRunner);
    map.Remap(m_dailyChallengeWindowView);
    map.Remap(m_calendarPageHandler);
    map.Remap(m_progressUpdateTree);
    map.Remap(m_dailyChallengeWindowTimerTree);
    map.Remap(m_infoOverlayTree);
    map.Remap(m_enableNotificationsCheck);
    map.Remap(m_playOneShotEffect);
    for (auto& cell : m_dayViews) map.Remap(cell);
}

void DailyChallengeWindowInitialization::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_showDailyChallengeWindowState, container);
    ResolveSoundPlayer(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_sendFunnelAnalyticsEventCommand, container);
}

// Reads the clock once and passes the same `now` to the cleanup and both page makers, so they
// agree on the month even when the call straddles midnight.
void DailyChallengeWindowInitialization::BuildPages() {
    DailyChallengeData& data = Engine::Deref(Engine::Deref(m_playerProfile, "m_playerProfile").DailyChallengeData(), "DailyChallengeData");
    DailyChallengeWindowView& view = Engine::Deref(m_dailyChallengeWindowView, "m_dailyChallengeWindowView");
    const Engine::DateTime now = Engine::DateTime::Now();
    const CalendarMonthPages::Templates templates{m_pageTemplate, m_dayItemTemplate, view.PagesParent()};

    // Comes before the pages because they are made from the same record: an entry removed later
    // would already have been offered to them.
    CalendarCleanup::RemoveStaleDays(data, now);
    const std::vector<DayView> cells = CalendarMonthPages::CreateCurrentMonth(templates, data, now);
    // Has to precede the hand-over to the runner and the view below. The earlier months' cells are
    // not added, so those two get no cells from CreateEarlierMonths.
    m_dayViews.insert(m_dayViews.end(), cells.begin(), cells.end());
    CalendarMonthPages::CreateEarlierMonths(templates, data, now);
    Engine::Deref(m_dailyChallengeCalendarDayClickRunner, "m_dailyChallengeCalendarDayClickRunner").Initialize(m_dayViews);
    view.AddCurrentMonthDayViews(m_dayViews);
    // Waits until both Create calls are done, as they are given this template. It is only
    // unparented, not destroyed; left in place, it would count as a child of PagesParent that
    // stands for no month.
    Engine::Deref(m_pageTemplate, "m_pageTemplate").GetTransform().SetParent(nullptr);
}

BehaviorTree::NodePtr DailyChallengeWindowInitialization::FirstUse() const {
    const Engine::Ref<DailyChallengeWindowView> view = m_dailyChallengeWindowView;
    const Engine::Ref<ShowInfoOverlayTree> overlay = m_infoOverlayTree;
    const std::shared_ptr<DailyChallengeData> data = m_playerProfile->DailyChallengeData();
    // The condition is evaluated when the step runs, through the shared record, so a change to
    // Unlocked after the build still counts. None of these steps sets Unlocked.
    return BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition([data] { return !data->Unlocked; }))
        ->Then(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            // Execute is called only when this step runs, so no overlay tree is made for a player
            // who is past the first use. It has to stay ahead of the wait: the wait passes as soon
            // as InfoOverlay is inactive, which HideInfoOverlayTree brings about.
            std::make_shared<BehaviorTree::FuncBehaviorTree<>>([overlay] { return Engine::Deref(overlay, "m_infoOverlayTree").Execute(); }),
            TreeNodes::WaitUntil([view] { return !Engine::Deref(Engine::Deref(view, "m_dailyChallengeWindowView").InfoOverlay(), "InfoOverlay").ActiveSelf(); }),
            TreeNodes::Action([view] { Engine::Deref(Engine::Deref(view, "m_dailyChallengeWindowView").TutorialObject(), "TutorialObject").SetActive(true); }),
            TreeNodes::Action([funnel = m_sendFunnelAnalyticsEventCommand] {
                Engine::Deref(funnel, "m_sendFunnelAnalyticsEventCommand").Execute({UnlockFunnel, Screen, GameMode::DailyChallenge});
            }),
        }));
}

// Fetches the two property objects now but reads their values when the step runs, so a permission
// answered in between is seen.
BehaviorTree::NodePtr DailyChallengeWindowInitialization::ReminderCheckbox() const {
    using Status = SVSDKBT::PushNotifications::PermissionStatus;
    const auto permission = SVSDKBT::PushNotifications::PermissionStatusProperty();
    const auto enabled = DailyChallengeExtensions::IsNotificationsEnabled(m_playerProfile->DailyChallengeData());
    return TreeNodes::Action([permission, enabled, check = m_enableNotificationsCheck] {
        const Status status = permission->Value();
        if (status == Status::NotDetermined || status == Status::Denied) {
            // Overwrites the stored choice, not just the checkmark. With Denied and a stored true,
            // the value becomes false, and a permission granted later does not bring the checkmark
            // back by itself.
            enabled->SetValue(false);
            Engine::Deref(check, "m_enableNotificationsCheck").SetActive(false);
            return;
        }
        Engine::Deref(check, "m_enableNotificationsCheck").SetActive(enabled->Value());
    });
}

BehaviorTree::NodePtr DailyChallengeWindowInitialization::Build() {
    BuildPages();
    // Execute(0) runs here, once the pages exist, unlike the overlay's tree in FirstUse; only the
    // node it returns waits for its turn in the Sequence.
    const BehaviorTree::NodePtr pages = Engine::Deref(m_calendarPageHandler, "m_calendarPageHandler").Execute(0);
    const BehaviorTree::NodePtr progress = Engine::Deref(m_progressUpdateTree, "m_progressUpdateTree").ProgressTree();
    const std::shared_ptr<DailyChallengeData> data = m_playerProfile->DailyChallengeData();
    const Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> timer(
        &Engine::Deref(m_dailyChallengeWindowTimerTree, "m_dailyChallengeWindowTimerTree"));

    // A Sequence starts a child only after the one before it has succeeded, so on first use the
    // open overlay holds back the checkbox, the page selection, the timer and the progress tree.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([player = m_playOneShotEffect] {
            // The sound is optional: without a player the step does nothing and the start-up goes
            // on.
            if (player) player->Play(PlayOneShotEffectIds::SoundEffect::DCPopupIntro);
        }),
        TreeNodes::Action([lastOpen = DailyChallengeExtensions::LastOpenDate(data)] { lastOpen->SetValue(Engine::DateTime::Today()); }),
        FirstUse(),
        ReminderCheckbox(),
        TreeNodes::Action([state = m_showDailyChallengeWindowState] { Engine::Deref(state, "m_showDailyChallengeWindowState").SetValue(false); }),
        pages,
        BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(timer),
        progress,
    });
}

} // namespace Client::Runtime
