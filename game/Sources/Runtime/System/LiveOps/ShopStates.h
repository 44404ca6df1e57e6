#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/platform/Rewards/RewardModels.h"

namespace Client::Runtime {

// The shop the preload fetched (null before).
class ShopState final : public ValueState<std::shared_ptr<const SolVendar::LiveOpsSdk::Shop>> {};

// The user rewards granted for the current purchase, as the grant received them (after the
// "percents" scaling); cleared when a shop or play-on purchase starts.
class ReceivedPurchaseRewards final : public ValueState<std::vector<SolVendar::Rewards::UserReward>> {};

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

// True from an item click to the purchase outcome; Changed is raised on every write.
class ShopInputBlockedState final : public ChangedValueState<bool> {};

// The display-name key of the last clicked item, the bought-items popup's bundle title;
// Changed is raised on every write.
class ShopItemProductNameState final : public ChangedValueState<std::string> {};

// True from the arrival of an offer creative until its popup closes.
class SpecialOfferReceivedState final : public ValueState<bool> {};

} // namespace Client::Runtime
