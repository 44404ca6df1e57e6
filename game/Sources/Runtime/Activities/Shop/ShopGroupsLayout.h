#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

// The shop's pieces stacked from the top of its object in sibling order, late in every frame,
// so the order and the cards the shop's initialisation leaves are what is drawn: an active
// group of m_groups holds its active cards in centred rows (at most m_perRow a row) and takes
// no room without one; any other active child (a card placed in the scene) its own height.
// The dots' parent (m_dots, a child of this object) sits right below the group m_dotsBelow.
// With m_fitHeight the object's own height becomes the stack's (the content of a scroll view).
class ShopGroupsLayout final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> m_groups;
    Engine::Ref<Engine::Transform> m_dots;
    Engine::Ref<Engine::Transform> m_dotsBelow;
    int m_perRow = 3;
    float m_spacing = 24;
    bool m_fitHeight = false;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopGroupsLayout>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& group : m_groups) map.Remap(group);
        map.Remap(m_dots);
        map.Remap(m_dotsBelow);
    }

protected:
    void LateUpdate() override;
};

} // namespace Client::Runtime
