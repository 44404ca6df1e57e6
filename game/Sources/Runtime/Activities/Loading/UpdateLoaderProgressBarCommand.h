#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tween/Tween.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// Fills the loading screen's bar.
// - Execute kills the running tween of the fill (without completing it) and starts a
//   speed-based tween of m_fillImage's fill amount to To: OverrideSpeed when above 0, else
//   m_fillSpeed, in fill units per second, at an even pace. Returns at once.
// - At every update of the tween m_percentLabel shows the fill times 100, cut to an integer.
// A missing image or label raises MissingObjectError.
class UpdateLoaderProgressBarCommand final : public Engine::Behaviour {
public:
    struct Input {
        Input(float to) : To(to) {} // NOLINT: the one-argument form keeps the default speed
        Input(float to, float overrideSpeed) : To(to), OverrideSpeed(overrideSpeed) {}
        float To;
        float OverrideSpeed = -1.0f;
    };

    Engine::Ref<Engine::Image> m_fillImage;
    Engine::Ref<Engine::TextLabel> m_percentLabel;
    float m_fillSpeed = 0.5f;

    void Execute(Input input);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdateLoaderProgressBarCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_fillImage);
        map.Remap(m_percentLabel);
    }

private:
    Engine::Tween m_tween;
};

} // namespace Client::Runtime
