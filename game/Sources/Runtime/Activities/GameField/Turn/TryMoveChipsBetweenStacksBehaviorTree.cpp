/*
 * Builds one turn as a single sequence whose nodes hand data on through shared states and two
 * objects made per build, the board snapshot and the solved result. A failing node ends the
 * sequence, so the resets and the win and loss checks near its end run only when the solve and the
 * playback succeeded. Turns can overlap: a new tree may be built while an older one still plays
 * its result back, and they coordinate through the display state and the stored token source.
 * CountedTurn wraps the sequence to record how many are alive.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/TryMoveChipsBetweenStacksBehaviorTree.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/SolveFieldChangesNode.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;
using Client::Runtime::TreeNodes::WaitUntil;

// The turn's sequence, counting the turn trees started and not yet ended.
class CountedTurn final : public BehaviorTree::INode {
public:
    CountedTurn(NodePtr turn, std::shared_ptr<TryMoveChipsBetweenStacksBehaviorTree::SolveStats> stats)
        : m_turn(std::move(turn)), m_stats(std::move(stats)) {}

    void OnStart() override {
        // Counted before the inner sequence starts. With one turn running and a maximum of 1, a
        // second start makes both numbers 2; when a turn ends, Running falls and the maximum
        // stays.
        m_stats->MostRunning = std::max(m_stats->MostRunning, ++m_stats->Running);
        m_started = true;
        m_turn->OnStart();
    }
    BehaviorTree::NodeStatus Execute() override { return m_turn->Execute(); }
    void OnEnd() override {
        // The flag makes a repeated OnEnd, or one without a start, leave the count unchanged.
        if (m_started) --m_stats->Running;
        m_started = false;
        m_turn->OnEnd();
    }

private:
    NodePtr m_turn;
    std::shared_ptr<TryMoveChipsBetweenStacksBehaviorTree::SolveStats> m_stats;
    bool m_started = false;
};

// Makes a node that writes a fixed value when it runs, not while the tree is being built.
template <typename TState, typename TValue>
NodePtr Assign(std::shared_ptr<TState> state, TValue value) {
    return Action([state, value] { state->SetValue(value); });
}

} // namespace

// Only scene references are remapped. States, the token source property and the counters are
// shared pointers, so a clone goes on sharing them with its source.
void TryMoveChipsBetweenStacksBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_fieldView);
    for (auto& slot : m_banksStacks) map.Remap(slot);
    map.Remap(m_showFieldChangesCommand);
    map.Remap(m_updateBanksTree);
    map.Remap(m_winDispatcherTree);
    map.Remap(m_gameOverDispatcherBehaviorTree);
}

// The inner sequence stops at the first unmet condition, and AlwaysSuccess hides that from the
// turn, which goes on without a refill. The empty optional passed to the bank tree makes its Build
// generate a new hand and count it as a refresh.
NodePtr TryMoveChipsBetweenStacksBehaviorTree::UpdateBanksIfNeeded() {
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Condition([slots = m_banksStacks] {
            for (const auto& slot : slots)
                if (slot->ChipsStackView()->ChipsCount() != 0) return false;
            return true;
        }),
        Condition([model = m_fieldModelState] {
            // This is the board stored by node 8. It is null when the solve changed nothing, and
            // then no refill starts.
            const std::shared_ptr<ReadonlyFieldModel> board = model->Value();
            if (!board) return false;
            // One open cell is enough. A free cell that still has 2 wood planks does not count as
            // open.
            for (const auto& [coordinates, cell] : board->FieldCells())
                if (cell.IsFree() && cell.PepperBombs <= 0 && cell.WoodPlanks <= 0) return true;
            return false;
        }),
        BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(m_updateBanksTree, std::optional<Hand>{}),
    }));
}

NodePtr TryMoveChipsBetweenStacksBehaviorTree::Build() {
    const auto cts = m_showFieldChangesCommandCTS;
    // Cancels the older turn's playback as soon as this tree is built; node 10 then waits for it
    // to wind down.
    if (m_fieldChangesDisplayInProgressState->Value() && cts->Value()) cts->Value()->Cancel();
    // Both objects are empty at build. Node 5 fills the snapshot and node 6 the result, and the
    // later nodes see them through the same pointers.
    auto snapshot = std::make_shared<FieldModel>();
    auto solved = std::make_shared<std::shared_ptr<FieldChangesResult>>();
    const auto drops = m_stacksDropCoordinates;
    const auto changed = m_changedCells;
    const auto result = m_fieldChangesResultState;
    const auto model = m_fieldModelState;
    const Engine::Ref<GameFieldView> field = m_fieldView;
    const Engine::Ref<ShowFieldChangesCommand> playback = m_showFieldChangesCommand;
    const Engine::Scene scene = GetScene();

    BehaviorTree::NodeList nodes;
    nodes.push_back(Assign(m_mergeCheckRequestedState, false));                                          // 0
    // Without drops the turn ends here, before it has touched any state but the request.
    nodes.push_back(Condition([drops] { return drops->Value().Count() > 0; }));                          // 1
    nodes.push_back(Action([drops, changed] {                                                             // 2
        for (const FieldCoordinates& cell : drops->Value())
            if (!changed->Contains(cell)) changed->Add(cell);
    }));
    nodes.push_back(Action([info = m_movesInfoState] { info->Clear(); }));                               // 3
    // The snapshot is read from the views, so it has to wait until the field reports ready.
    nodes.push_back(WaitUntil([ready = m_fieldIsReadyState] { return ready->Value(); }));                // 4
    nodes.push_back(Action([snapshot, field] { snapshot->FillFromFieldView(*field); }));                 // 5
    nodes.push_back(std::make_shared<SolveFieldChangesNode>(                                            // 6
        m_calculateFieldChangesCommand, snapshot, solved, m_fieldSolveInProgressState, scene, [stats = m_stats](double seconds) {
            // Runs for successful solves only; failed and cancelled ones are not in the
            // statistics.
            ++stats->Solves;
            stats->Seconds += seconds;
        }));
    nodes.push_back(Action([result, solved] { result->SetValue(*solved); }));                            // 7
    nodes.push_back(Action([model, solved] {                                                              // 8
        const std::shared_ptr<FieldChangesResult>& r = *solved;
        // Storing no board for a missing or empty result makes the refill check in node 9 fail.
        if (!r || r->Changes.empty()) {
            model->SetValue(nullptr);
            return;
        }
        // Stores a copy, so the state's board is separate from the one the result holds for the
        // playback.
        auto board = std::make_shared<FieldModel>();
        board->CopyFromAnotherFieldModel(r->FinalFieldModel());
        model->SetValue(std::move(board));
    }));
    nodes.push_back(UpdateBanksIfNeeded());                                                               // 9
    // An earlier turn may still be displaying. Its source must stay until it is done, so this wait
    // comes before node 11 disposes it.
    nodes.push_back(WaitUntil([busy = m_fieldChangesDisplayInProgressState] { return !busy->Value(); })); // 10
    nodes.push_back(Action([cts] {                                                                        // 11
        if (cts->Value()) {
            cts->Value()->Dispose();
            cts->SetValue(nullptr);
        }
    }));
    // Without a result the inverted condition succeeds and the selector is done, skipping the
    // playback. With one, the condition fails and the selector goes on to the sequence, which
    // creates the source before the playback asks for its token.
    nodes.push_back(std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{                      // 12
        std::make_shared<BehaviorTree::Inverter>(Condition([result] { return result->Value() != nullptr; })),
        std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            Action([cts, scene] { cts->SetValue(AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(scene)); }),
            std::make_shared<LoggedTaskNode>([cts, result, playback] {
                return playback->Execute(result->Value(), cts->Value()->Token());
            }),
        })}));
    nodes.push_back(Action([cts] { cts->SetValue(nullptr); }));                                         // 13
    nodes.push_back(Assign(m_scoreAddition, 0));                                                          // 14
    nodes.push_back(Assign(m_woodAddition, 0));                                                           // 15
    nodes.push_back(Assign(m_eggsAdditionState, 0));                                                      // 16
    nodes.push_back(Assign(m_eggsBrownAdditionState, 0));                                                 // 17
    nodes.push_back(Assign(m_sleepingTileAdditionState, 0));                                              // 18
    // Nodes 9 and 12 read the model and the result, so both are cleared only after the refill
    // check and the playback.
    nodes.push_back(Action([model] { model->SetValue(nullptr); }));                                      // 19
    nodes.push_back(Action([result] { result->SetValue(nullptr); }));                                    // 20
    // The drops stay queued up to this point; a turn that failed earlier leaves them in the list.
    nodes.push_back(Action([drops] { drops->Clear(); }));                                                // 21
    nodes.push_back(Action([changed] { changed->Clear(); }));                                            // 22
    nodes.push_back(Assign(m_placedComboStacksState, 0));                                                 // 23
    // The dispatcher's node is obtained during the build but runs only after the resets above.
    nodes.push_back(m_winDispatcherTree->Execute());                                                      // 24
    nodes.push_back(m_gameOverDispatcherBehaviorTree->Execute());                                         // 25
    return std::make_shared<CountedTurn>(std::make_shared<BehaviorTree::Sequence>(std::move(nodes)), m_stats);
}

} // namespace Client::Runtime
