#pragma once

#include <cstdint>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/HierarchyVersion.h"
#include "engine/Ui/UiStructure.h"

namespace Engine {

class GameObject;

// Fades and locks a whole subtree of UI elements.
// - Alpha multiplies into every element below (with the alphas of enclosing groups, up to a
//   group that ignores its parents).
// - Interactable false makes every control below non-interactable.
// - BlocksRaycasts false lets pointer hits pass through every element below.
// Values are kept as written (alpha is not clamped).
class CanvasGroup final : public Behaviour {
public:
    float Alpha() const noexcept { return m_alpha; }
    void SetAlpha(float alpha) noexcept { m_alpha = alpha; }
    bool Interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool interactable) noexcept {
        m_interactable = interactable;
        ++s_settingsVersion;
    }
    bool BlocksRaycasts() const noexcept { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) noexcept {
        m_blocksRaycasts = blocks;
        ++s_settingsVersion;
    }
    bool IgnoreParentGroups() const noexcept { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) noexcept {
        m_ignoreParentGroups = ignore;
        ++s_settingsVersion;
    }

    // The combined effect of the enabled groups on `object` and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    // Moves on whenever AllowsInteraction or AllowsRaycasts may answer otherwise for some object.
    static std::uint64_t Version() noexcept { return HierarchyVersion::Current() + s_settingsVersion; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<CanvasGroup>(*this); }

protected:
    void OnEnable() override { UiStructure::Changed(); }
    void OnDisable() override { UiStructure::Changed(); }

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
    static inline std::uint64_t s_settingsVersion = 0;
};

} // namespace Engine
