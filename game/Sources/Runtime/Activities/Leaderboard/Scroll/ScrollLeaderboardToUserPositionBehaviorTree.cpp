/*
 * Jumps a scroll list to a given row in one step, then keeps inertia off for a short pause before
 * turning it on again.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Scroll/ScrollLeaderboardToUserPositionBehaviorTree.h"

#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"

namespace Client::Runtime {

std::shared_ptr<Engine::Component> ScrollLeaderboardToUserPositionBehaviorTree::Clone() const {
    return std::make_shared<ScrollLeaderboardToUserPositionBehaviorTree>(*this);
}

void ScrollLeaderboardToUserPositionBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_scrollRect);
    map.Remap(m_contentPanel);
}

BehaviorTree::NodePtr ScrollLeaderboardToUserPositionBehaviorTree::Build(Engine::Ref<Engine::Transform> row) {
    const Engine::Ref<Engine::ScrollRect> scroll = m_scrollRect;
    const Engine::Ref<Engine::RectTransform> content = m_contentPanel;
    const auto inertia = [scroll](bool on) {
        return TreeNodes::Action([scroll, on] {
            if (scroll)
                scroll->SetInertia(on);
        });
    };
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([scroll, content, row] {
            // A missing reference skips only the jump; the inertia steps and the wait still
            // follow.
            if (!scroll || !content || !row)
                return;
            const Engine::Transform& view = scroll->GetTransform();
            // Both positions are taken into the scroll view's own space, so its scale and
            // placement on screen do not distort the distance. With the content at y 0 and the row
            // at y -600, the result is 600, which becomes the content's anchored y.
            const Engine::Vector3 v =
                view.InverseTransformPoint(content->Position()) - view.InverseTransformPoint(row->Position());
            Engine::Vector2 anchored = content->AnchoredPosition();
            // Only y is replaced; the content keeps its horizontal position.
            anchored.y = v.y;
            content->SetAnchoredPosition(anchored);
        }),
        inertia(false),
        BehaviorTree::BT::Wait(static_cast<double>(InertiaPauseMilliseconds)),
        inertia(true),
    });
}

} // namespace Client::Runtime
