#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"

namespace Client::Runtime {

// When disabled, titles the next bought-items popup "Special Offer" (ShopItemProductNameState,
// raising its event): a purchase made without an item click sets no name of its own.
class BoughtItemNameRevert final : public Engine::Behaviour {
public:
    static constexpr const char* DefaultName = "Special Offer";

    std::shared_ptr<ShopItemProductNameState> m_productName;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BoughtItemNameRevert>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnDisable() override {
        if (m_productName) m_productName->SetValue(DefaultName);
    }
};

} // namespace Client::Runtime
