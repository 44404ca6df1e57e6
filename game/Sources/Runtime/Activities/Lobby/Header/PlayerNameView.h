/*
 * Gives a tree one reference through which to reach the label holding the player's name.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// The header's player name.
class PlayerNameView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_nameText;

    const Engine::Ref<Engine::TextLabel>& NameText() const noexcept { return m_nameText; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayerNameView>(*this); }
    // Clone copies the reference unchanged; without this remap a cloned header could write to the
    // source's label.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_nameText); }
};

} // namespace Client::Runtime
