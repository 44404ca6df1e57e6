/*
 * Finishes and hides leftover trophy effects outside the lobby. The condition heads the sequence,
 * so in the lobby it fails and the later nodes are skipped, while AlwaysSuccess keeps that failure
 * from the parent.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/HideAddTrophyEffectBehaviorTree.h"

#include <string>

#include "engine/App/Runtime.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

BehaviorTree::NodePtr HideAddTrophyEffectBehaviorTree::Build() {
    using namespace LobbyNodes;
    // Copied into the condition, so a scene change after the build does not alter the outcome.
    const std::string active = Engine::Runtime::Current().Scenes().GetActiveScene().Name();
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Condition([active] { return active != "Lobby"; }),
        Action([sprites = m_trophySprites] {
            // Empty entries are skipped, and the rest complete before the effect objects are
            // switched off.
            for (const auto& sprite : sprites)
                if (sprite) sprite->Complete();
        }),
        Action([trophy = m_trophyEffect] { SetActive(trophy, false); }),
        Action([text = m_textEffect] { SetActive(text, false); }),
    }));
}

} // namespace Client::Runtime
