#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {

// The shop the preload fetched (null before).
class ShopState final : public ValueState<std::shared_ptr<const SolVendar::LiveOpsSdk::Shop>> {};

// One content granted by a purchase: its id (the catalogue content's uuid when that is a
// number, else 0), item type and quantity.
struct ShopItemReward {
    std::int64_t Id = 0;
    std::string RewardType;
    std::int64_t Quantity = 0;
};

// The rewards granted by the current purchase.
class ReceivedPurchaseRewards final : public ValueState<std::vector<ShopItemReward>> {};

// True while the shop screen is open; Changed is raised only when the value changes.
class ShopActiveState final : public BehaviorTree::BaseStateProperty<bool> {
public:
    bool Value() const override { return m_value; }
    void SetValue(bool value) override {
        if (value == m_value) return;
        m_value = value;
        Changed.Invoke();
    }

    Engine::Event<> Changed;

private:
    bool m_value = false;
};

class ShopInputBlockedState final : public ValueState<bool> {};

// True from the arrival of an offer creative until its popup closes.
class SpecialOfferReceivedState final : public ValueState<bool> {};

} // namespace Client::Runtime
