#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

// The coins counter of a screen; the game field switches its plus sign (the shop shortcut).
class SoftCurrencyView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_plus;

    const Engine::Ref<Engine::GameObject>& Plus() const noexcept { return m_plus; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SoftCurrencyView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_plus); }
};

} // namespace Client::Runtime
