#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Brings a row of a leaderboard list to the list's origin: the content's anchored y becomes
// (content - row).y, both in the scroll view's local space, read when the step runs; then
// inertia off for 100 ms (the jump does not coast) and on again. A row or list that is gone
// by then is skipped.
class ScrollLeaderboardToUserPositionBehaviorTree final
    : public BehaviorTree::Engine::ComponentBehaviorTree<Engine::Ref<Engine::Transform>> {
public:
    static constexpr int InertiaPauseMilliseconds = 100;

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::RectTransform> m_contentPanel;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build(Engine::Ref<Engine::Transform> row) override;
};

} // namespace Client::Runtime
