/*
 * Assembles the whole opening of the popup as one long sequence. `Build` takes the configuration,
 * targets and a few progress values at once, then defines small lambdas that make nodes, and most
 * of these read the profile's record only when their step starts. Without a configuration a short
 * sequence is returned early; otherwise the path, the offer, the first visit, the waiting rewards
 * and the end states follow in order. The steps share the streak record, the end state and one
 * cancellation source bound to the scene.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/InitStreakBehaviorTree.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakEventEndNodes.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointBigView.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakMilestones.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/SceneDetachedRun.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;
using TreeNodes::Action;
using TreeNodes::Condition;
using TreeNodes::SetActive;
using StreakEventEndNodes::WaitUntil;

NodePtr Sequence(NodeList steps) { return std::make_shared<BehaviorTree::Sequence>(std::move(steps)); }

// Then when the condition holds as the node starts; Success otherwise.
NodePtr If(std::function<bool()> condition, NodePtr then) {
    return BehaviorTree::BehaviorTreeIf::Create(Condition(std::move(condition)))->Then(std::move(then));
}

// A subtree made when the node starts.
NodePtr Made(std::function<NodePtr()> make) { return std::make_shared<BehaviorTree::FuncBehaviorTree<>>(std::move(make)); }

// The error is logged by the call itself, not when the node runs. The callers are inside `Made`,
// so it appears as the step starts, and the failing node then ends the sequence around it.
NodePtr Failed(const char* what) {
    Engine::Log::Error("{} is not set", what);
    return std::make_shared<BehaviorTree::FuncNode>([] { return NodeStatus::Failure; });
}

// `co_return` makes this a coroutine, so an exception from the command goes to the task's promise
// instead of escaping from the lambda in `Run`.
template <typename Command> Engine::Task<> ExecuteNow(Engine::Ref<Command> command) {
    Engine::Deref(command, "a path command").Execute();
    co_return;
}

// A command of the path as a node: a missing or failing command logged, the node failed.
template <typename Command> NodePtr Run(const Engine::Ref<Command>& command) {
    return std::make_shared<LoggedTaskNode>([command] { return ExecuteNow(command); });
}

// Switches the whole game object that carries the behaviour, not just the component.
void SetScrolling(const Engine::Ref<StreakScrollingBehavior>& scrolling, bool on) {
    if (scrolling) scrolling->GetGameObject().SetActive(on);
}

// The milestones whose reward waits: unclaimed, reached by the live progress, in map order.
std::vector<int> Waiting(const Streak& record) {
    // With progress 7 and rewards {3: claimed, 5: unclaimed, 10: unclaimed} the result is {5}: 3
    // is already claimed and 10 is not reached. A record without rewards gives an empty list.
    std::vector<int> waiting;
    if (record.Rewards())
        for (const auto& [target, claimed] : *record.Rewards())
            if (!claimed && target <= record.Progress()) waiting.push_back(target);
    return waiting;
}

// Zero-based: with targets {3, 5, 10}, target 5 is at position 1. A target that is not listed
// gives -1.
int PositionOf(int target, const std::vector<int>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i] == target) return static_cast<int>(i);
    return -1;
}

} // namespace

void InitStreakBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_savePlayerProfileCommand, container);
}

// `Clone` copies the references as they are, so each `Engine::Ref` field is redirected here; one
// left out would keep pointing at the source's object. The `shared_ptr` services are not remapped,
// and clones share them.
void InitStreakBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_showProgressLabelBehaviorTree);
    map.Remap(m_streakPopupTimerBehaviorTree);
    map.Remap(m_showStreakRewardBehaviorTree);
    map.Remap(m_createStreakPointsCommand);
    map.Remap(m_createStreakPlayerCommand);
    map.Remap(m_movePlayerToStreakPointCommand);
    map.Remap(m_showStreakInfoBehaviorTree);
    map.Remap(m_infoObject);
    map.Remap(m_streakPopupView);
    map.Remap(m_streakPoints);
    map.Remap(m_streakTitleView);
    map.Remap(m_streakScrollingBehavior);
    map.Remap(m_streakPlayerView);
    map.Remap(m_streakFlyHexidentsCommand);
    map.Remap(m_isStreakEndState);
    map.Remap(m_showEndStreakBehaviorTree);
    map.Remap(m_showCongratsStreakBehaviorTree);
    map.Remap(m_congratsStreakOverlay);
    map.Remap(m_showCompleteStreakBehaviorTree);
    map.Remap(m_playButton);
    map.Remap(m_completeAfterCongratsPanel);
    map.Remap(m_completeAfterCongratsText);
    map.Remap(m_isStreakInitState);
}

NodePtr InitStreakBehaviorTree::Unlock() const {
    // The record is captured when the node is made, the flag is set when it runs. The flag goes
    // first so that the save finds it set; the result of the save is not looked at.
    return Action([record = Engine::Deref(m_playerProfile, "m_playerProfile").Streak(), save = m_savePlayerProfileCommand] {
        if (!record) return;
        record->Unlocked = true;
        if (save) (void)save->Execute();
    });
}

BehaviorTree::NodePtr InitStreakBehaviorTree::ShowUnlock() {
    // The info tree gets a run of its own so that this sequence can move on to the wait. A missing
    // or destroyed info object ends the wait at once, and the visit is still marked.
    return Sequence({
        SceneDetachedRun::Start(TreeNodes::RunTree(m_showStreakInfoBehaviorTree, "m_showStreakInfoBehaviorTree"), 0,
                                Engine::Ref<Engine::Component>(this)),
        WaitUntil([info = m_infoObject] { return !info || !info->ActiveSelf(); }),
        Unlock(),
    });
}

BehaviorTree::NodePtr InitStreakBehaviorTree::Build() {
    const auto record = Engine::Deref(m_playerProfile, "m_playerProfile").Streak();
    // Without a running event (the feature's tutorial opens it too) the popup shows no title.
    const auto configuration = record && record->Id()
                                   ? Engine::Deref(m_streaksConfigurationProvider, "m_streaksConfigurationProvider").ActiveConfiguration()
                                   : nullptr;
    if (!configuration) Engine::Log::Warning("The streak popup opened without an active streak configuration.");
    const std::string title = configuration ? configuration->Title : std::string();
    const std::vector<int> targets = StreakEventEndNodes::Targets(configuration.get());
    // The last target is the total shown by the counters and the progress that counts as
    // completion; 0 stands in when there are no targets.
    const int last = targets.empty() ? 0 : targets.back();
    // Without a record the end is the moment of the build, so the event counts as ended as soon as
    // the clock has moved past it.
    const Engine::DateTime end = record ? record->EndDate() : Engine::DateTime::UtcNow();
    // These two are frozen at build for the strips, while the counters, conditions and milestone
    // dressing read the record live. The two can therefore differ if progress changes while the
    // sequence runs.
    const int keptPrev = record ? record->PrevProgress() : 0;
    const int keptProgress = record ? record->Progress() : 0;
    // One source is shared by the walks and the flights; each asks it for a token when it starts,
    // and the lambdas keep it alive.
    const auto lifetime = AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(GetGameObject().GetScene());
    const Engine::Ref<Engine::Component> self(this);
    const Engine::Ref<StreakPopupView> view = m_streakPopupView;
    const Engine::Ref<StreakPlayerView> player = m_streakPlayerView;
    const Engine::Ref<IsStreakEndState> endState = m_isStreakEndState;
    // Reads the stored state rather than the clock, so a condition is meaningful only after the
    // step below that sets it.
    const auto ended = [endState] { return endState && endState->Value(); };

    // `wins` is a function so that the number is asked for when the strip starts. `Made` is what
    // delays both that call and `Execute`, which builds the subtree for the number.
    const auto strip = [tree = m_showProgressLabelBehaviorTree](std::function<int()> wins) {
        return Made([tree, wins = std::move(wins)]() -> NodePtr { return tree ? tree->Execute(wins()) : Failed("m_showProgressLabelBehaviorTree"); });
    };
    const auto counter = [player](std::function<std::string()> text) {
        return Action([player, text = std::move(text)] {
            // Each link down to the label may be missing; `text` is then not called at all.
            if (player && player->m_savedHexidentsView && player->m_savedHexidentsView->m_counterText)
                player->m_savedHexidentsView->m_counterText->SetText(text());
        });
    };
    // Returns a function that makes the text, not the text itself, so the record is read when the
    // counter's step runs. `previous` picks between `PrevProgress` and `Progress`.
    const auto counterOfProgress = [record, targets, last](bool previous) {
        return [record, targets, last, previous] {
            const int wins = record ? (previous ? record->PrevProgress() : record->Progress()) : 0;
            return StreakMilestones::Counter(StreakMilestones::Reached(wins, targets), last);
        };
    };
    // Makes a new node at each call, because the walk occurs at several places in the tree.
    const auto move = [command = m_movePlayerToStreakPointCommand, lifetime] {
        return std::make_shared<LoggedTaskNode>(
            [command, lifetime] { return Engine::Deref(command, "m_movePlayerToStreakPointCommand").Execute(lifetime->Token()); });
    };
    // Every milestone dressed for the live PrevProgress, the k-th point with the k-th target.
    const auto dress = Action([points = m_streakPoints, record, targets] {
        if (!points || !record) return;
        std::size_t k = 0;
        // `n` counts all points and `k` only the milestones. With points small, big, small, big
        // and targets {5, 10}, the point at n=1 gets 5 and the one at n=3 gets 10. The loop ends
        // at whichever list runs out first.
        for (int n = 0; n < points->Count()->Value() && k < targets.size(); ++n)
            if (auto* milestone = dynamic_cast<StreakPointBigView*>((*points)[n].Get())) {
                if (milestone->m_initStreakPointBigCommand) milestone->m_initStreakPointBigCommand->Execute(targets[k], record->PrevProgress());
                // Advanced even when the milestone has no command, so that the following ones keep
                // their own targets.
                ++k;
            }
    });
    const auto tree = [](const Engine::Ref<Tree>& tree, const char* what) { return TreeNodes::RunTree(tree, what); };
    const auto detached = [self](NodePtr node, int interval) { return SceneDetachedRun::Start(std::move(node), interval, self); };

    NodeList steps{
        Action([scrolling = m_streakScrollingBehavior] { SetScrolling(scrolling, false); }),
        Action([panel = m_completeAfterCongratsPanel] { SetActive(panel, false); }),
        Action([play = m_playButton] { SetActive(play, true); }),
        Action([endState, end] {
            // The comparison is strict: at exactly `end` the event is still running.
            if (endState) endState->SetValue(Engine::DateTime::UtcNow() > end);
        }),
        Action([titleView = m_streakTitleView, title] {
            if (titleView && titleView->Set()) titleView->Set()->Execute(title);
        }),
    };
    // Made once for either branch: it starts straight away without a configuration, and after the
    // path is laid out with one.
    const NodePtr countdown = detached(tree(m_streakPopupTimerBehaviorTree, "m_streakPopupTimerBehaviorTree"), 1000);
    if (!configuration) {
        // Nothing to explain without an event: the first visit is only marked.
        steps.push_back(countdown);
        steps.push_back(Action([view] {
            if (view) SetActive(view->ProgressLabel(), false);
        }));
        // The record may be null in this branch, hence the test.
        steps.push_back(If([record] { return record && !record->Unlocked; }, Unlock()));
        return Sequence(std::move(steps));
    }

    // From here on `record` is not null, since a configuration is only looked up for a record with
    // an id. The lambdas below dereference it without a test and depend on the early return above.
    const auto reward = [tree = m_showStreakRewardBehaviorTree](int position) {
        return Made([tree, position]() -> NodePtr { return tree ? tree->Execute(position) : Failed("m_showStreakRewardBehaviorTree"); });
    };
    // Detached, so the sequence goes on to the reward while the hexidents are still flying.
    const auto fly = [detached, command = m_streakFlyHexidentsCommand, lifetime](int target) {
        return detached(std::make_shared<LoggedTaskNode>([command, lifetime, target] {
                            return Engine::Deref(command, "m_streakFlyHexidentsCommand").Execute(target, lifetime->Token());
                        }),
                        1000);
    };
    // Step 14's walk to each waiting milestone, the list taken as the step starts.
    NodePtr milestones = Made([=]() -> NodePtr {
        // The list is read once, when this step starts, so claiming a reward during the walks does
        // not disturb the loop. With targets {3, 5, 10} and 5 and 10 waiting, two walks are made,
        // with reward positions 1 and 2.
        NodeList walks;
        for (int target : Waiting(*record))
            walks.push_back(Sequence({
                move(),
                strip([target] { return target; }),
                counter([target, last] { return StreakMilestones::Counter(target, last); }),
                fly(target),
                reward(PositionOf(target, targets)),
                strip([target] { return target; }),
                dress,
            }));
        return Sequence(std::move(walks));
    });
    // Without a view the reference is empty, and the later wait on the panel passes at once.
    const Engine::Ref<Engine::GameObject> joinPanel = view ? view->JoinPanel() : Engine::Ref<Engine::GameObject>();
    const auto complete = [record, last] { return record->Progress() == last; };

    NodeList rest{
        Run(m_createStreakPointsCommand),
        Run(m_createStreakPlayerCommand),
        countdown,
        strip([keptPrev] { return keptPrev; }),
        counter(counterOfProgress(true)),
        Action([player] {
            // Shown for everyone first; the offer step that follows hides it again for a player
            // who has not joined.
            if (player && player->m_savedHexidentsView) player->m_savedHexidentsView->GetGameObject().SetActive(true);
        }),
        If([record, ended] { return !record->Joined() && !ended(); },
           Sequence({
               move(),
               Action([view, play = m_playButton, player] {
                   // Opening the panel does not halt the sequence: it continues behind it and is
                   // held for the panel only at the later wait, which ends once the panel is
                   // switched off, as `JoinStreakBehaviorTree` does.
                   if (view) {
                       SetActive(view->JoinPanel(), true);
                       if (view->JoinPanelShowButtonEffect()) view->JoinPanelShowButtonEffect()->Play();
                       SetActive(view->ProgressLabel(), false);
                   }
                   SetActive(play, false);
                   if (player && player->m_savedHexidentsView) player->m_savedHexidentsView->GetGameObject().SetActive(false);
               }),
           })),
        If([record] { return !record->Unlocked; }, Sequence({move(), ShowUnlock()})),
        milestones,
        If([record] { return !Waiting(*record).empty(); },
           strip([record, targets] { return StreakMilestones::Base(record->Progress(), targets); })),
        move(),
        dress,
        strip([keptProgress] { return keptProgress; }),
        counter(counterOfProgress(false)),
        WaitUntil([joinPanel] { return !joinPanel || !joinPanel->ActiveSelf(); }),
        If([record, complete] { return complete() && !record->CongratsWasShown(); },
           Sequence({
               tree(m_showCongratsStreakBehaviorTree, "m_showCongratsStreakBehaviorTree"),
               WaitUntil([overlay = m_congratsStreakOverlay] { return !overlay || !overlay->ActiveInHierarchy(); }),
               tree(m_showCompleteStreakBehaviorTree, "m_showCompleteStreakBehaviorTree"),
           })),
        std::make_shared<BehaviorTree::AlwaysSuccess>(If(
            ended, std::make_shared<BehaviorTree::Selector>(NodeList{
                       Sequence({Condition(complete), tree(m_showCompleteStreakBehaviorTree, "m_showCompleteStreakBehaviorTree")}),
                       tree(m_showEndStreakBehaviorTree, "m_showEndStreakBehaviorTree"),
                   }))),
        std::make_shared<BehaviorTree::AlwaysSuccess>(
            If([record, ended] { return !ended() && record->CongratsWasShown(); },
               Action([record, last, title, panel = m_completeAfterCongratsPanel, text = m_completeAfterCongratsText] {
                   // The text depends on the progress but the panel does not: with a last target
                   // of 10 and progress 9, the panel opens and its text is left alone.
                   if (record->Progress() == last && text) {
                       text->GetGameObject().SetActive(true);
                       text->SetText(StreakMilestones::CompletedText(title));
                   }
                   SetActive(panel, true);
               }))),
        Action([state = m_isStreakInitState] {
            // A sequence ends at its first failing step, so this state and the scrolling are
            // switched on only when nothing before them failed. That is why the end and
            // completed-panel steps above are wrapped in `AlwaysSuccess`.
            if (state) state->SetValue(true);
        }),
        Action([scrolling = m_streakScrollingBehavior] { SetScrolling(scrolling, true); }),
    };
    // The common steps must come first: they set the end state that the conditions in `rest` read.
    steps.insert(steps.end(), rest.begin(), rest.end());
    return Sequence(std::move(steps));
}

} // namespace Client::Runtime
