#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// One hexident of a population. Its object hides itself when it wakes, unless it was shown
// before; Show turns it on, ShowWithEffect also plays the appear effect (when set).
class HexidentView final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_appearEffect;

    void Show();
    void ShowWithEffect();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HexidentView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_appearEffect); }

protected:
    void Awake() override;

private:
    bool m_shown = false;
};

} // namespace Client::Runtime
