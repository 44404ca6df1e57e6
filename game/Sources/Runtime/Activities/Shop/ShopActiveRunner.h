/*
 * Binds the generic state runner to the shop's active state, adding only the name passed to the
 * base and the cloning of its own type.
 */
#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shop/ShopStateRunner.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"

namespace Client::Runtime {

// Runs ShopActivationBehaviorTree at every change of ShopActiveState.
class ShopActiveRunner final : public ShopStateRunner<ShopActiveState> {
public:
    ShopActiveRunner() : ShopStateRunner("ShopActiveRunner") {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopActiveRunner>(*this); }
};

} // namespace Client::Runtime
