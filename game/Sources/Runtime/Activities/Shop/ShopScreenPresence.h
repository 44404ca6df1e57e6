#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

class CurrentActivityState;
class ShopActiveState;

// The shop screen's least show and hide: m_screen is on while ShopActiveState is true and the
// lobby is the current activity (read every frame). Services left unset are injected.
class ShopScreenPresence final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_screen;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<CurrentActivityState> m_currentActivityState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopScreenPresence>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_screen); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Update() override;
};

} // namespace Client::Runtime
