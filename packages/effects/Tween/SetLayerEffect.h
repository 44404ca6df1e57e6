#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Effects::Tween {

// Moves m_target (and, with m_withChildren, every descendant, depth first) to the layer
// named m_layer, at once. A name that names no layer changes nothing (logged by SetLayer).
class SetLayerEffect final : public PlayableEffect<> {
public:
    ::Engine::Ref<::Engine::GameObject> m_target;
    std::string m_layer;
    bool m_withChildren = false;

    ::Engine::Task<> PlayAsync() override;
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<SetLayerEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_target); }
};

} // namespace Effects::Tween
