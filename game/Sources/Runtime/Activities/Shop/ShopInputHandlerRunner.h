#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shop/ShopItemBuyRequestState.h"
#include "game/Sources/Runtime/Activities/Shop/ShopStateRunner.h"

namespace Client::Runtime {

// Runs ShopInputHandlerBehaviorTree at every write of ShopItemBuyRequestState that holds a
// request: the tree does nothing for an empty one, and its own clearing write must not
// restart it while it runs.
class ShopInputHandlerRunner final : public ShopStateRunner<ShopItemBuyRequestState> {
public:
    ShopInputHandlerRunner() : ShopStateRunner("ShopInputHandlerRunner") {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopInputHandlerRunner>(*this); }

protected:
    bool Wanted() const override { return m_state && m_state->Value().has_value(); }
};

} // namespace Client::Runtime
