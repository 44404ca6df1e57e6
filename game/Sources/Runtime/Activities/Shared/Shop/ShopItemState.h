#pragma once

#include <memory>
#include <utility>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {

// The catalogue item a card or popup shows: written by its fill, read by its buy tree. A
// plain value (no event); an empty item until the first fill.
class ShopItemState final : public BehaviorTree::Engine::ComponentStateProperty<SolVendar::LiveOpsSdk::ShopItem> {
public:
    SolVendar::LiveOpsSdk::ShopItem Value() const override { return m_value; }
    void SetValue(SolVendar::LiveOpsSdk::ShopItem value) override { m_value = std::move(value); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopItemState>(*this); }

private:
    SolVendar::LiveOpsSdk::ShopItem m_value;
};

} // namespace Client::Runtime
