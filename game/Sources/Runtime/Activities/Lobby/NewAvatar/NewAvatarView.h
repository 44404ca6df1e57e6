/*
 * Holds the references through which the new-avatar check drives a popup: it puts the sprite on
 * the image and plays the effect.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The new-avatar popup: its show effect and the image of the avatar.
class NewAvatarView final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_showNewAvatarEffect;
    Engine::Ref<Engine::Image> m_avatarContainer;

    const Engine::Ref<Effects::Effect<>>& ShowNewAvatarEffect() const noexcept { return m_showNewAvatarEffect; }
    const Engine::Ref<Engine::Image>& AvatarContainer() const noexcept { return m_avatarContainer; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<NewAvatarView>(*this); }
    // Clone copies both references as they are, still aimed at the template's own parts. Remapping
    // points them at the copy's parts; otherwise a popup would play and paint the template.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_showNewAvatarEffect);
        map.Remap(m_avatarContainer);
    }
};

} // namespace Client::Runtime
