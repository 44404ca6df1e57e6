#pragma once

#include <memory>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Fits the shop's panel to the screen under it. When the component wakes it captures the
// panel's size and anchored position. A run scrolls the scroll view to its top (none: nothing
// to scroll), then with "Lobby" loaded gives the panel the captured size less LobbyBarHeight
// and the captured position raised by half of it (room for the navigation bar); otherwise
// the captured size and position. No panel: nothing is fitted.
class ShopPanelSizeBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr float LobbyBarHeight = 180;

    Engine::Ref<Engine::RectTransform> m_panel;
    Engine::Ref<Engine::ScrollRect> m_scrollView;

    ShopPanelSizeBehaviorTree() = default;
    ShopPanelSizeBehaviorTree(const ShopPanelSizeBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopPanelSizeBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_panel);
        map.Remap(m_scrollView);
    }

    Engine::Vector2 CapturedSize() const noexcept { return m_popupAreaDeltaSize; }
    Engine::Vector2 CapturedPosition() const noexcept { return m_popupAreaAnchorPosition; }

protected:
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    Engine::Vector2 m_popupAreaDeltaSize{};
    Engine::Vector2 m_popupAreaAnchorPosition{};
};

} // namespace Client::Runtime
