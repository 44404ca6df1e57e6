/*
 * Holds the scene references that make up the player's figure and hands them out through read-only
 * accessors. It has no behaviour of its own beyond cloning: a clone starts with the original's
 * references, which RemapReferences then redirects.
 */
#pragma once

#include <memory>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Streak/Views/SavedHexidentsView.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The player's figure on the streak path: the avatar picture, the milestone counter it
// carries with its two parents (standing, falling) and the figure's six animations.
class StreakPlayerView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> m_avatar;
    // The type is written with its full namespace because the accessor of the same name hides it
    // inside this class.
    Engine::Ref<::Client::Runtime::SavedHexidentsView> m_savedHexidentsView;
    // The two possible parents of the counter, for standing and for falling; this class only
    // stores them and never moves the counter itself.
    Engine::Ref<Engine::Transform> m_savedHexidentsContainer;
    Engine::Ref<Engine::Transform> m_savedHexidentsFallContainer;
    // Any of these may be unset in the scene; StreakFigure::Play skips an empty one, so other
    // callers must check before use.
    Engine::Ref<Effects::Effect<>> m_idleSkeleton;
    Engine::Ref<Effects::Effect<>> m_idleBaloonSkeleton;
    Engine::Ref<Effects::Effect<>> m_jumpSkeleton;
    Engine::Ref<Effects::Effect<>> m_startFallingSkeleton;
    Engine::Ref<Effects::Effect<>> m_fallingSkeleton;
    Engine::Ref<Effects::Effect<>> m_endFallingSkeleton;

    // The accessors return references to the fields, so a result is valid only while this view
    // lives and shows later changes to the field; copy the Ref to keep it across a wait.
    const Engine::Ref<Engine::SpriteRenderer>& Avatar() const noexcept { return m_avatar; }
    const Engine::Ref<::Client::Runtime::SavedHexidentsView>& SavedHexidentsView() const noexcept { return m_savedHexidentsView; }
    const Engine::Ref<Engine::Transform>& SavedHexidentsContainer() const noexcept { return m_savedHexidentsContainer; }
    const Engine::Ref<Engine::Transform>& SavedHexidentsFallContainer() const noexcept { return m_savedHexidentsFallContainer; }
    const Engine::Ref<Effects::Effect<>>& IdleSkeleton() const noexcept { return m_idleSkeleton; }
    const Engine::Ref<Effects::Effect<>>& IdleBaloonSkeleton() const noexcept { return m_idleBaloonSkeleton; }
    const Engine::Ref<Effects::Effect<>>& JumpSkeleton() const noexcept { return m_jumpSkeleton; }
    const Engine::Ref<Effects::Effect<>>& StartFallingSkeleton() const noexcept { return m_startFallingSkeleton; }
    const Engine::Ref<Effects::Effect<>>& FallingSkeleton() const noexcept { return m_fallingSkeleton; }
    const Engine::Ref<Effects::Effect<>>& EndFallingSkeleton() const noexcept { return m_endFallingSkeleton; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPlayerView>(*this); }
    // Each reference field needs an entry here; one left out would keep a clone pointing at the
    // original figure's object.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_avatar);
        map.Remap(m_savedHexidentsView);
        map.Remap(m_savedHexidentsContainer);
        map.Remap(m_savedHexidentsFallContainer);
        // The list holds the addresses of the fields, so the fields themselves are remapped and
        // not temporary copies.
        for (Engine::Ref<Effects::Effect<>>* effect : {&m_idleSkeleton, &m_idleBaloonSkeleton, &m_jumpSkeleton, &m_startFallingSkeleton,
                                                       &m_fallingSkeleton, &m_endFallingSkeleton})
            map.Remap(*effect);
    }
};

} // namespace Client::Runtime
