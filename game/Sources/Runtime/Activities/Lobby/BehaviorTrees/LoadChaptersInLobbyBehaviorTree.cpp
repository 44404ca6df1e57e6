/*
 * Joins two other trees into one sequence, the first of them behind a condition.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersInLobbyBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void LoadChaptersInLobbyBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_switchedFromDifferentActivityState)
        m_switchedFromDifferentActivityState = container.TryResolve<SwitchedFromDifferentActivityState>();
}

BehaviorTree::NodePtr LoadChaptersInLobbyBehaviorTree::Build() {
    using namespace LobbyNodes;
    // Both child trees are asked for their nodes while this one is built, so both references must
    // be set even if the condition later turns out false. The flag itself is read at run time, and
    // an absent state counts as no switch.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        If([switched = m_switchedFromDifferentActivityState] { return switched && switched->Value(); },
           Engine::Deref(m_loadChaptersBehaviorTree, "m_loadChaptersBehaviorTree").Execute()),
        Engine::Deref(m_loadAssetBundlesBehaviorTree, "m_loadAssetBundlesBehaviorTree").Execute(),
    });
}

} // namespace Client::Runtime
