#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {

// The lobby's column of offer icons: at every late update each child rectangle is hung from
// the top centre of the column, m_spacing canvas units below the one before it, in sibling
// order (so the first child stands on top). Other transforms are left alone.
class SpecialOfferIconsStack final : public Engine::Behaviour {
public:
    float m_spacing = 150.0f;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SpecialOfferIconsStack>(*this); }

protected:
    void LateUpdate() override;
};

} // namespace Client::Runtime
