#pragma once

#include <memory>

#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Effects {

// Assigns m_material as m_renderer's material and completes at once. A missing renderer
// raises MissingObjectError (or DestroyedObjectError) from the play.
class MaterialChangeEffect final : public PlayableEffect<> {
public:
    ::Engine::Ref<::Engine::Renderer> m_renderer;
    std::shared_ptr<::Engine::Material> m_material;

    ::Engine::Task<> PlayAsync() override {
        m_renderer->SetMaterial(m_material);
        return ::Engine::Task<>::CompletedTask();
    }
    void Play() override { PlayAsync().Forget(); }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<MaterialChangeEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_renderer); }
};

} // namespace Effects
