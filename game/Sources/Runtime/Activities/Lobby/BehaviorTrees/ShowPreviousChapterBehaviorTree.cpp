/*
 * Builds the step back to the preceding chapter: the selected index is lowered first, and the
 * arrows are then set from the new value.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowPreviousChapterBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void ShowPreviousChapterBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_selectedChapterState) m_selectedChapterState = container.TryResolve<SelectedChapterState>();
    if (!m_sendScreenInteraction) m_sendScreenInteraction = container.TryResolve<Analytics::SendScreenInteractionAnalyticsEventCommand>();
}

// The index isn't checked against 0 here; SwipeChapterBehaviorTree does so before running this
// tree, and the previous arrow is hidden at 0. No chapter count is needed, as a step back leaves
// room ahead.
BehaviorTree::NodePtr ShowPreviousChapterBehaviorTree::Build() {
    using namespace LobbyNodes;
    const auto selected = m_selectedChapterState;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([selected] { Engine::Deref(selected, "m_selectedChapterState").SetValue(selected->Value() - 1); }),
        Action([button = m_nextButton] {
            if (button) button->GetGameObject().SetActive(true);
        }),
        Action([button = m_previousButton, selected] {
            // Sees the lowered index: going from 1 to 0 hides the arrow, from 2 to 1 keeps it.
            if (button) button->GetGameObject().SetActive(selected->Value() > 0);
        }),
        Try([send = m_sendScreenInteraction] {
            Engine::Deref(send, "m_sendScreenInteraction").Execute({"PreviousChapter", "Lobby", std::nullopt, nullptr});
        }),
    });
}

} // namespace Client::Runtime
