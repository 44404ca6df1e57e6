/*
 * Builds the behaviour tree that lists the global ranking and brings the player's row into view.
 * Build fetches and sorts the rows at once, but views are created only when the tree runs, so the
 * nodes share them through the heap-held `views`, `playerView` and `oldRow`. The tree fills the
 * list, waits a frame, then tries the animated move of the player and falls back to a jump to the
 * player's row.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Global/CreateGlobalLeaderboardBehaviorTree.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/ILeaderboardGlobalItemFactory.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/MovePlayerToGlobalLeaderboardPositionCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/UpdateGlobalLeaderboardCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardRowTools.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Scroll/ScrollLeaderboardToUserPositionBehaviorTree.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"
#include "game/Sources/Runtime/System/Trees/SceneDetachedRun.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using View = Engine::Ref<LeaderboardGlobalItemView>;

} // namespace

// Only references to components are remapped for a clone; the three collaborators set in Inject
// are left as they are.
void CreateGlobalLeaderboardBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_contentTransform);
    map.Remap(m_contentTop3Transform);
    map.Remap(m_scrollLeaderboardToUserPositionBehaviorTree);
    map.Remap(m_movePlayerToGlobalLeaderboardPositionCommand);
}

void CreateGlobalLeaderboardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_updateGlobalLeaderboardCommand, container);
    Engine::ResolveIfUnset(m_movePlayerToGlobalLeaderboardPositionState, container);
    Engine::ResolveIfUnset(m_leaderboardGlobalItemFactory, container);
}

BehaviorTree::NodePtr CreateGlobalLeaderboardBehaviorTree::Build() {
    using BehaviorTree::NodeList;
    GlobalRows rows;
    if (m_updateGlobalLeaderboardCommand)
        rows = m_updateGlobalLeaderboardCommand->Execute();
    else
        Engine::Log::Warning("Global ranking: no update command; nothing is listed.");
    // Null rows must go before the sort, because the comparison and the fill step dereference each
    // row unchecked.
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Position < b->Position; });

    // Shared pointers, because the nodes run after Build has returned and its locals are gone.
    const auto views = std::make_shared<std::vector<View>>();
    const auto playerView = std::make_shared<BehaviorTree::StateProperty<View>>();
    const auto fill = TreeNodes::Action([factory = m_leaderboardGlobalItemFactory, content = m_contentTransform,
                                         top = m_contentTop3Transform, rows, views, playerView] {
        ILeaderboardGlobalItemFactory& make = Engine::Deref(factory, "m_leaderboardGlobalItemFactory");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const View view = make.Create();
            // A row without a view is skipped but still uses up its index, so the rows after it
            // keep their place in or below the top three.
            if (!view)
                continue;
            views->push_back(view);
            // The top group is chosen by index, not by Position: positions 1, 1, 2, 3 put the
            // first three rows in the top group and the last in the normal list.
            Engine::Transform& parent =
                Engine::Deref(i < 3 ? top : content, i < 3 ? "m_contentTop3Transform" : "m_contentTransform");
            view->GetTransform().SetParent(&parent, true);
            // Set after SetParent, so it replaces whatever local scale the change of parent
            // leaves.
            view->GetTransform().SetLocalScale({1, 1, 1});
            view->Fill(rows[i]);
            // If several rows are marked as the player's, the last one wins, which is the one with
            // the greatest Position.
            if (rows[i]->IsMe)
                playerView->SetValue(view);
        }
    });

    const Engine::Ref<ScrollLeaderboardToUserPositionBehaviorTree> jumpTree =
        m_scrollLeaderboardToUserPositionBehaviorTree;
    // Takes the property and not the view, because no view exists yet during Build; the value is
    // read when the node runs.
    const auto jumpTo = [jumpTree](std::shared_ptr<BehaviorTree::StateProperty<View>> row) {
        return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([jumpTree, row] {
            const View target = row->Value();
            // Without a scroll tree or a target, for instance when the player is not listed, an
            // empty action stands in and the list stays where it is.
            if (!jumpTree || !target)
                return TreeNodes::Action([] {});
            return jumpTree->Execute(Engine::Ref<Engine::Transform>(target->GetTransform()));
        });
    };
    const auto oldRow = std::make_shared<BehaviorTree::StateProperty<View>>();
    const auto moveState = m_movePlayerToGlobalLeaderboardPositionState;
    const Engine::Ref<MovePlayerToGlobalLeaderboardPositionCommand> moveCommand =
        m_movePlayerToGlobalLeaderboardPositionCommand;
    const Engine::Ref<Engine::Component> self(*this);
    // When the move state is unset or false, the condition fails the sequence at its first step,
    // and the selector at the end goes on to the plain jump.
    const auto move = std::make_shared<BehaviorTree::Sequence>(NodeList{
        TreeNodes::Condition([moveState] { return moveState && moveState->Value(); }),
        TreeNodes::Action([views, oldRow] {
            // Picks the player's row with the greatest Position: with own rows at 12 and 8 it
            // takes 12. The list first jumps there, so the move starts from that row. Views
            // without a model are passed over.
            View oldest;
            for (const View& view : *views)
                if (view && view->GlobalLeaderboardPlayerModel && view->GlobalLeaderboardPlayerModel->IsMe &&
                    (!oldest ||
                     view->GlobalLeaderboardPlayerModel->Position > oldest->GlobalLeaderboardPlayerModel->Position))
                    oldest = view;
            oldRow->SetValue(oldest);
        }),
        SceneDetachedRun::Start(jumpTo(oldRow), DetachedInterval, self),
        std::make_shared<BehaviorTree::TaskNode>([moveCommand, views, self] {
            // The views are read when the task runs, by which time the fill step has added them.
            // The token source comes from the component's scene, which ties the move to that
            // scene's lifetime.
            return LeaderboardRowTools::Logged(
                Engine::Deref(moveCommand, "m_movePlayerToGlobalLeaderboardPositionCommand")
                    .Execute(*views, AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(self->GetScene())),
                "Global ranking: the player's move failed; the list jumps to the row instead");
        }),
    });
    // The order matters: both branches of the selector need the filled views, and the frame
    // between keeps the scrolling out of the step in which the rows were parented.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        fill,
        BehaviorTree::Engine::EngineBT::WaitForFrameAsNode(),
        std::make_shared<BehaviorTree::Selector>(NodeList{move, jumpTo(playerView)}),
    });
}

} // namespace Client::Runtime
