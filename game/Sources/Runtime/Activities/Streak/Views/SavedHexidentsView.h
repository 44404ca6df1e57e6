/*
 * Holds the reference to a counter label and nothing more; the text is neither formatted nor
 * updated here.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// The milestone counter the player's figure carries: "{reached}/{last}".
class SavedHexidentsView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_counterText;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SavedHexidentsView>(*this); }
    // The copied reference still names the source's label until it is remapped.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_counterText); }
};

} // namespace Client::Runtime
