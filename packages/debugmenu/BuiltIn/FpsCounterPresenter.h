/*
 * Declares a behaviour that ties a counter to a label through two references.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/debugmenu/BuiltIn/FpsCounterModel.h"

namespace Velostra::DebugMenu {

// A frame-rate label: "FPS: {0}", red up to 10, yellow from 11 to 25, green from 26.
class FpsCounterPresenter final : public Engine::Behaviour {
public:
    static constexpr const char* Format = "FPS: {0}";

    Engine::Ref<FpsCounterModel> m_counter;
    Engine::Ref<Engine::TextLabel> m_text;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FpsCounterPresenter>(*this); }

protected:
    void Update() override;
    // Clone copies both references as they stand, so the map has to be applied to each of them
    // here; another reference member would need its own line.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_counter);
        map.Remap(m_text);
    }
};

} // namespace Velostra::DebugMenu
