/*
 * Builds the sequence that trades a watched rewarded video for the unlocking of one RV cell. Its
 * steps communicate through objects created in Build: a record of values noted at the start, the
 * connectivity answer, and the completed flag handed to the video tree. A failing step ends the
 * sequence, so the lock, connection and completion checks act as gates, and the unlock and
 * everything that counts or reports it come after the last one. Inject has to run before Build,
 * which copies the fields into the nodes.
 */
#include "game/Sources/Runtime/Activities/GameField/UnlockRVCellBehaviorTree.h"

#include <exception>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "packages/behaviortree/Extensions/Tasks/TaskWithResult.h"
#include "packages/platform/SDK/SDK.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;
using ::SolVendar::Analytics::PayloadValue;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;

// The check's answer; an exception is logged and read as no connection.
Engine::Task<bool> Connected(std::shared_ptr<ICheckInternetConnectionCommand> check) {
    // Deref is inside the try as well, so a std::exception it raises for an unset command also
    // ends as false rather than leaving the task.
    try {
        co_return co_await Engine::Deref(check, "m_checkInternetConnectionCommand").Execute(Engine::CancellationToken::None());
    } catch (const std::exception& error) {
        Engine::Log::Error("{} Check internet connection before showing rewarded video", error.what());
    }
    co_return false;
}

// Empty cell entries are skipped. The count reflects the locks at the moment of the call, so it
// depends on whether the tapped cell has been unlocked yet.
int CountRvCells(const GameFieldView& field) {
    int count = 0;
    for (const auto& [coordinates, cell] : field.FieldCells())
        if (cell && cell->LockType() == CellLockType::RV) ++count;
    return count;
}

} // namespace

void UnlockRVCellBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_weeklyQuestsObserver, container);
    Engine::ResolveIfUnset(m_checkInternetConnectionCommand, container);
    Engine::ResolveIfUnset(m_connectionLostState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_usedRvUnlockState, container);
    // The field has the general tree type, so the container is asked for the concrete
    // ShowRewardedVideoTree through a local reference that is then assigned. A tree set beforehand
    // is kept.
    if (!m_showRewardedVideoTree) {
        Engine::Ref<ShowRewardedVideoTree> video;
        Engine::ResolveIfUnset(video, container);
        m_showRewardedVideoTree = video;
    }
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_gameSceneApplicationQuitHandler, container);
    Engine::ResolveIfUnset(m_gameFieldView, container);
}

NodePtr UnlockRVCellBehaviorTree::Build() {
    const Engine::Ref<CellView> cell = m_cellView;
    // What the tree notes when it starts, before the video plays.
    struct Start {
        bool adAvailable = false;
        int balance = 0, level = 0, moves = 0;
    };
    // Shared by the lambdas of several steps, which outlive this call, hence a shared_ptr rather
    // than a local captured by reference. Each Build makes new objects, so no run sees the values
    // of an earlier one.
    auto start = std::make_shared<Start>();
    auto connected = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    // Starts as false, so a video that fails or ends without setting it leaves the cell locked.
    auto completed = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    const Engine::Ref<GameSceneApplicationQuitHandler> quitHandler = m_gameSceneApplicationQuitHandler;
    // Returns a node, not an immediate effect: the calls in the list below place one step before
    // the video and one after it. AlwaysSuccess around the video is what lets the sequence reach
    // the second step after a failure; without it the quit handler's object would stay inactive.
    const auto setQuitHandlerActive = [quitHandler](bool active) {
        return Action([quitHandler, active] {
            if (quitHandler) quitHandler->GetGameObject().SetActive(active);
        });
    };
    // Built when its step is reached.
    NodePtr video = std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree = m_showRewardedVideoTree, completed]() -> NodePtr {
        // The completed property goes in as part of the input and is read by a later condition;
        // the tree's own success or failure does not decide about the unlock.
        if (tree) return tree->Execute(ShowRewardedVideoInput{completed, Source, std::nullopt});
        // This failure is absorbed by the AlwaysSuccess around the video, so the sequence still
        // turns the quit handler back on and stops at the completed check.
        return Condition([] {
            Engine::Log::Error("UnlockRVCellBehaviorTree: no rewarded-video tree; the cell stays locked");
            return false;
        });
    });

    BehaviorTree::NodeList steps{
        Condition([cell] { return cell && cell->LockType() == CellLockType::RV; }),
        Action([start, field = m_gameFieldView, profile = m_playerProfile, moves = m_levelMovesState,
                cached = m_hasCachedRewardedVideo] {
            // A callback set on the component replaces the query to the SDK.
            start->adAvailable = cached ? cached() : ::SolVendar::SDK::Ads().HasCachedRewardedVideo();
            // The tapped cell is still locked here and is counted, so one is subtracted to get the
            // number left after the unlock: 3 RV cells give 2. Without a field view the result is
            // -1.
            start->balance = (field ? CountRvCells(*field) : 0) - 1;
            // A CurrentLevel of 4 is reported as 5; 0 stands for a missing profile.
            start->level = profile ? profile->CurrentLevel() + 1 : 0;
            start->moves = moves ? moves->Value() : 0;
        }),
        Action([start, screen = m_sendScreenInteractionAnalyticsEventCommand] {
            if (!screen) return;
            Analytics::SendScreenInteractionAnalyticsEventCommand::EventData data;
            data.ScreenElement = "rv_tile";
            data.ScreenName = "Game_Screen";
            // Only reports whether an ad was cached; the sequence goes on to the connection check
            // and the video in either case.
            data.AdditionalPayload =
                Analytics::MakeAnalyticsPayload({{"details", PayloadValue(start->adAvailable ? "ad_available" : "no_ad_available")}});
            screen->Execute(std::move(data));
        }),
        std::make_shared<BehaviorTree::TaskWithResult<bool>>([check = m_checkInternetConnectionCommand] { return Connected(check); },
                                                             connected),
        std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{
            Condition([connected] { return connected->Value(); }),
            std::make_shared<BehaviorTree::AlwaysFailure>(Action([lost = m_connectionLostState] {
                // Setting the state would count as success and let the selector pass, so the video
                // would start without a connection. AlwaysFailure makes the selector fail and ends
                // the sequence here.
                if (lost) lost->SetValue(true);
            })),
        }),
        setQuitHandlerActive(false),
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::move(video)),
        setQuitHandlerActive(true),
        Condition([completed] { return completed->Value(); }),
        Action([cell] { Engine::Deref(cell->UnlockCellCommand(), "UnlockCellCommand").Execute(); }),
        Action([quests = m_weeklyQuestsObserver] {
            // The steps from here on are bookkeeping after the unlock; each one returns early if
            // its dependency is unset, so the later ones still get their turn.
            if (!quests) return;
            quests->Notify("unlock_tiles", 1);
            quests->Notify("use_unlock_tile", 1);
        }),
        Action([used = m_usedRvUnlockState] {
            if (used) used->SetValue(used->Value() + 1);
        }),
        Action([start, sender = m_sendGenericAnalyticsEventCommand, mode = m_gameModeState] {
            if (!sender) return;
            Analytics::AnalyticsEventData data(Analytics::Events::ItemTransaction);
            data.ArgumentType = "amount";
            data.ArgumentValue = "1";
            // An unset mode state is reported as Journey.
            data.GameType = Analytics::GameModeName(mode ? mode->Value() : GameMode::Journey);
            data.ScreenName = "Game_Screen";
            // Uses the numbers noted at the start. A recount at this point could already miss the
            // unlocked cell, and the subtraction would then remove it twice: 3 cells would be
            // reported as 1 instead of 2.
            data.Payload = Analytics::MakeAnalyticsPayload({{"balance", PayloadValue(start->balance)},
                                                            {"itemtype", PayloadValue(Source)},
                                                            {"level", PayloadValue(start->level)},
                                                            {"subtype", PayloadValue(start->moves)},
                                                            {"type", PayloadValue("ad")}});
            sender->Execute(std::move(data));
        }),
    };
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
