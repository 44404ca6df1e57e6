/*
 * Resets the path and then runs the opening tree again, as a sequence of two steps.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/ReinitStreakBehaviorTree.h"

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

BehaviorTree::NodePtr ReinitStreakBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([points = m_streakPoints] {
            if (!points) return;
            for (int n = 0; n < points->Count()->Value(); ++n)
                if (const auto& point = (*points)[n]) point->GetGameObject().SetActive(false);
            // Emptied after the loop, since the list is what leads to the point objects; cleared
            // first, Count would be 0 and the old points would stay on.
            points->Clear();
        }),
        TreeNodes::RunTree(m_initStreakBehaviorTree, "m_initStreakBehaviorTree"),
    });
}

} // namespace Client::Runtime
