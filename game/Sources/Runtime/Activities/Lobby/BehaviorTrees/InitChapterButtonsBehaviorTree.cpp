/*
 * Sets the two chapter arrows from the player's chapter. Inject fills in the services, and Build
 * needs both to work out the chapter index and choose between a single action and a sequence.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/InitChapterButtonsBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void InitChapterButtonsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // A value set beforehand wins over the container's.
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
}

BehaviorTree::NodePtr InitChapterButtonsBehaviorTree::Build() {
    using namespace LobbyNodes;
    const auto chapters = m_chaptersConfiguration;
    const ChaptersConfiguration& order = Engine::Deref(chapters, "m_chaptersConfiguration");
    // Captured by value below, so a level gained later moves the arrows only after a new build.
    const int c = ChapterConfigurationExtensions::GetChapterIndex(Engine::Deref(m_playerProfile, "m_playerProfile").CurrentLevel(), order)->Value();
    const auto previous = m_previousButton;
    const auto next = m_nextButton;
    // An empty chapter set also ends here, with both arrows off.
    if (order.Count() <= 1)
        return Action([previous, next] {
            SetActive(next, false);
            SetActive(previous, false);
        });
    // With three chapters, index 1 turns both arrows on, and index 2 turns next off and previous
    // on. The node holds the shared pointer, which keeps the chapter set alive until it runs.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([next, chapters, c] { SetActive(next, c < static_cast<int>(chapters->Count()) - 1); }),
        Action([previous, c] {
            if (c > 0) SetActive(previous, true);
        }),
    });
}

} // namespace Client::Runtime
