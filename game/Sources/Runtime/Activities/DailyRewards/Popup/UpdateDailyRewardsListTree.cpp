/*
 * Gathers the activation trees found below the list's parent and chains their nodes into one
 * Sequence, in the order the search returns them.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/UpdateDailyRewardsListTree.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsCheckActivationTree.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

BehaviorTree::NodePtr UpdateDailyRewardsListTree::Build() {
    BehaviorTree::NodeList trees;
    // Execute is called here, while building, to obtain each node; in a Sequence, a node that
    // fails keeps the later ones from running.
    for (const auto& tree : Engine::Deref(m_listParent, "m_listParent").GetGameObject().GetComponentsInChildren<DailyRewardsCheckActivationTree>())
        trees.push_back(tree->Execute());
    return std::make_shared<BehaviorTree::Sequence>(std::move(trees));
}

} // namespace Client::Runtime
