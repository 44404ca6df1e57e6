/*
 * Turns a swipe direction into a run of the next- or previous-chapter tree, guarding the ends of
 * the chapter list that those trees don't check themselves.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/SwipeChapterBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void SwipeChapterBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_selectedChapterState) m_selectedChapterState = container.TryResolve<SelectedChapterState>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
}

BehaviorTree::NodePtr SwipeChapterBehaviorTree::Build(SwipeDirection direction) {
    using namespace LobbyNodes;
    const auto selected = m_selectedChapterState;
    // Without a configuration the count is 0, so a Left swipe can't pass its check from index 0 or
    // above.
    const int count = m_chaptersConfiguration ? static_cast<int>(m_chaptersConfiguration->Count()) : 0;
    // A lambda, so the index is read when a condition is tested and not at build.
    const auto value = [selected] { return Engine::Deref(selected, "m_selectedChapterState").Value(); };
    BehaviorTree::NodePtr next = Action([] {});
    BehaviorTree::NodePtr previous = Action([] {});
    // Only the tree for the given direction is asked for its node, so a Left swipe works without a
    // previous-chapter tree and the other slot keeps its empty action.
    if (direction == SwipeDirection::Left) next = Engine::Deref(m_showNextChapterBehaviorTree, "m_showNextChapterBehaviorTree").Execute();
    if (direction == SwipeDirection::Right)
        previous = Engine::Deref(m_showPreviousChapterBehaviorTree, "m_showPreviousChapterBehaviorTree").Execute();
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        If([value, count, direction] { return direction == SwipeDirection::Left && value() < count - 1; }, next),
        If([value, direction] { return direction == SwipeDirection::Right && value() > 0; }, previous),
    });
}

} // namespace Client::Runtime
