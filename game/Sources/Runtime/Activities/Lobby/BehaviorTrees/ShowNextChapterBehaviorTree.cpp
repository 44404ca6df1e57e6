/*
 * Builds the step to the following chapter: the selected index is raised first, and the arrows are
 * then set from the new value.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowNextChapterBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void ShowNextChapterBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_selectedChapterState) m_selectedChapterState = container.TryResolve<SelectedChapterState>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_sendScreenInteraction) m_sendScreenInteraction = container.TryResolve<Analytics::SendScreenInteractionAnalyticsEventCommand>();
}

// The index isn't checked against the last chapter here. SwipeChapterBehaviorTree does so before
// it runs this tree, and the next arrow is hidden at the end.
BehaviorTree::NodePtr ShowNextChapterBehaviorTree::Build() {
    using namespace LobbyNodes;
    const auto selected = m_selectedChapterState;
    // Without a configuration the count is 0, which hides the next arrow for every index from 0
    // up.
    const int count = m_chaptersConfiguration ? static_cast<int>(m_chaptersConfiguration->Count()) : 0;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([selected] { Engine::Deref(selected, "m_selectedChapterState").SetValue(selected->Value() + 1); }),
        Action([button = m_previousButton] {
            if (button) button->GetGameObject().SetActive(true);
        }),
        Action([button = m_nextButton, selected, count] {
            // Reads the index after the increment: with 5 chapters, going from 3 to 4 gives 4 < 4,
            // so the arrow disappears.
            if (button) button->GetGameObject().SetActive(selected->Value() < count - 1);
        }),
        Try([send = m_sendScreenInteraction] {
            Engine::Deref(send, "m_sendScreenInteraction").Execute({"NextChapter", "Lobby", std::nullopt, nullptr});
        }),
    });
}

} // namespace Client::Runtime
