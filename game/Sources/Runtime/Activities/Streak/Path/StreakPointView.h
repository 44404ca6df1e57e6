#pragma once

#include <memory>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"

namespace Client::Runtime {

// One point of the streak path: where the figure stands on it, its picture and, on a
// milestone point, the milestone's target (0 on small points).
class StreakPointView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> m_jumpPoint;
    Engine::Ref<Engine::SpriteRenderer> m_spriteRenderer;
    int m_labelStreakLevel = 0;

    const Engine::Ref<Engine::Transform>& JumpPoint() const noexcept { return m_jumpPoint; }
    const Engine::Ref<Engine::SpriteRenderer>& SpriteRenderer() const noexcept { return m_spriteRenderer; }
    int LabelStreakLevel() const noexcept { return m_labelStreakLevel; }
    void SetLabelStreakLevel(int level) noexcept { m_labelStreakLevel = level; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPointView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_jumpPoint);
        map.Remap(m_spriteRenderer);
    }
};

} // namespace Client::Runtime
