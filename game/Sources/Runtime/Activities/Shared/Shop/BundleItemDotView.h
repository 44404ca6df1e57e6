#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

// One page dot of a bundle pager: `Active` is shown for the current page, `Passive` for the
// others.
class BundleItemDotView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_active;
    Engine::Ref<Engine::GameObject> m_passive;

    const Engine::Ref<Engine::GameObject>& Active() const noexcept { return m_active; }
    const Engine::Ref<Engine::GameObject>& Passive() const noexcept { return m_passive; }

    // Shows Active (current page) or Passive.
    void Show(bool active) {
        if (m_active) m_active->SetActive(active);
        if (m_passive) m_passive->SetActive(!active);
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BundleItemDotView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_active);
        map.Remap(m_passive);
    }
};

} // namespace Client::Runtime
