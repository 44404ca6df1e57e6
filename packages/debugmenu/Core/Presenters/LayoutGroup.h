#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace Velostra::DebugMenu {

class LayoutElement;

// Stacks the active children of its UI object from the top down in sibling order, each
// stretched to the group's width less the padding and as high as its LayoutElement asks (its
// own height without one), with Spacing between them. With FitHeight the group takes the
// height of its content. Arranged each LateUpdate, before drawing; a group whose parent is a
// group is arranged by that parent, inner groups first.
class LayoutGroup final : public Engine::Behaviour {
public:
    float m_padding = 0.0f;
    float m_spacing = 0.0f;
    bool m_fitHeight = false;

    // Places the children now; returns the content's height.
    float Arrange();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LayoutGroup>(*this); }

protected:
    void LateUpdate() override;

private:
    // The children with the components the arrangement reads, found again only when the
    // hierarchy changed (a copy finds them anew).
    struct Child {
        Engine::GameObject* object;
        Engine::RectTransform* rect;
        LayoutGroup* group;
        LayoutElement* element;
    };
    struct Children {
        std::uint64_t at = 0;
        std::vector<Child> list;
        Children() = default;
        Children(const Children&) noexcept {}
        Children& operator=(const Children&) noexcept {
            at = 0;
            list.clear();
            return *this;
        }
    };
    const std::vector<Child>& ArrangedChildren();
    Children m_children;
};

} // namespace Velostra::DebugMenu
