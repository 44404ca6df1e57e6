#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {

// Stacks the active children of its UI object from the top down in sibling order, m_rowHeight
// apart plus m_spacing, each at the object's horizontal centre; arranged each LateUpdate.
class QuestListLayout final : public Engine::Behaviour {
public:
    float m_rowHeight = 150.0f;
    float m_spacing = 16.0f;

    // Places the children now.
    void Arrange();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<QuestListLayout>(*this); }

protected:
    void LateUpdate() override { Arrange(); }
};

} // namespace Client::Runtime
