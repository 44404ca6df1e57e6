#pragma once

#include <memory>

#include "engine/Render/Renderer.h"
#include "engine/Scenes/Behaviour.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// On coins and gems: the fake model that takes the look of the chip above the collectible
// while it is buried, and the effect that replaces it during the level's appearance.
class CollectibleChipView final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_replaceChipEffect;
    Engine::Ref<Engine::Renderer> m_chipRenderer;
    Engine::Ref<Engine::Renderer> m_fakeModelRenderer;

    const Engine::Ref<Effects::Effect<>>& ReplaceChipEffect() const noexcept { return m_replaceChipEffect; }
    const Engine::Ref<Engine::Renderer>& ChipRenderer() const noexcept { return m_chipRenderer; }
    const Engine::Ref<Engine::Renderer>& FakeModelRenderer() const noexcept { return m_fakeModelRenderer; }
    void SetFakeMaterial(std::shared_ptr<Engine::Material> material) {
        if (m_fakeModelRenderer) m_fakeModelRenderer->SetMaterial(std::move(material));
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CollectibleChipView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_replaceChipEffect);
        map.Remap(m_chipRenderer);
        map.Remap(m_fakeModelRenderer);
    }
};

} // namespace Client::Runtime
