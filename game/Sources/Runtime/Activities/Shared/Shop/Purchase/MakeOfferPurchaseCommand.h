#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/PurchaseCommandBase.h"

namespace Client::Runtime {

// The special-offer popup's purchase request (screen "Special_Offer"): keeps the received
// rewards, writes only ConnectionLostState when offline, remembers the item after the
// connection check and forgets it when the refetch fails. At each execution its unset
// services are resolved from m_container (the popup's holder sets it) and it subscribes to the
// outcomes once; it hears only outcomes for the remembered item's store id, until disabled.
class MakeOfferPurchaseCommand final : public PurchaseCommandBase {
public:
    static constexpr const char* Screen = "Special_Offer";

    Engine::DiContainer* m_container = nullptr;

    MakeOfferPurchaseCommand() : PurchaseCommandBase({Screen, false, false, true, true}) {}
    MakeOfferPurchaseCommand(const MakeOfferPurchaseCommand&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MakeOfferPurchaseCommand>(*this); }

protected:
    void PrepareServices() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }
};

} // namespace Client::Runtime
