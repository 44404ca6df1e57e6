#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/PurchaseCommandBase.h"

namespace Client::Runtime {

// The purchase request of the shop's cards and the ad-free popup (screen "Shop"): clears the
// received rewards, releases the input block when offline, remembers the item after the
// refetch. Services from the scene's container; it hears the outcomes from waking to its
// destruction.
class MakePurchaseCommand final : public PurchaseCommandBase {
public:
    static constexpr const char* Screen = "Shop";

    MakePurchaseCommand() : PurchaseCommandBase({Screen, true, true, false, false}) {}
    MakePurchaseCommand(const MakePurchaseCommand&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MakePurchaseCommand>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }
};

// The play-on offers' purchase request (screen "Game_Over"); otherwise as MakePurchaseCommand.
class MakePlayOnPurchaseCommand final : public PurchaseCommandBase {
public:
    static constexpr const char* Screen = "Game_Over";

    MakePlayOnPurchaseCommand() : PurchaseCommandBase({Screen, true, true, false, false}) {}
    MakePlayOnPurchaseCommand(const MakePlayOnPurchaseCommand&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MakePlayOnPurchaseCommand>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }
};

} // namespace Client::Runtime
