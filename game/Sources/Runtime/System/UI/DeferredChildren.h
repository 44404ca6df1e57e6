#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

// Children made on first use: Make copies each child of m_template (its own flags, names and
// components kept) under this component's object, once. The template stays where it is and
// may serve many copies; without one Make does nothing.
class DeferredChildren final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> m_template;

    bool IsMade() const noexcept { return m_made; }
    void Make() {
        if (m_made) return;
        m_made = true;
        Engine::GameObject* source = m_template.Get();
        if (!source) return;
        for (int i = 0; i < source->ChildCount(); ++i) {
            const Engine::GameObject& child = source->GetChild(i);
            Engine::GameObject::Instantiate(child, &GetTransform()).SetName(child.Name());
        }
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DeferredChildren>(*this); }

private:
    bool m_made = false;
};

} // namespace Client::Runtime
