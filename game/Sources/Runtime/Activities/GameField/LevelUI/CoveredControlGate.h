#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Selectable.h"

namespace Client::Runtime {

// Keeps a control of a screen-space canvas interactable only while nothing covers it: late in
// every frame the topmost UI hit at its centre must be the control or an object below it (a
// popup's dim drawn over it takes that press, so the control reads as disabled meanwhile).
class CoveredControlGate final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Selectable> m_control;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CoveredControlGate>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_control); }

protected:
    void LateUpdate() override;
};

} // namespace Client::Runtime
