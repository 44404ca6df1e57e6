#pragma once

#include <optional>
#include <string>

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// The item id of a pending coin-priced booster purchase ("powerup_erase", "powerup_shuffle",
// "powerup_move"); none while nothing is pending. Changed is raised on every write. Bound once
// per shop screen by ShopInstaller.
class ShopItemBuyRequestState final : public ChangedValueState<std::optional<std::string>> {};

} // namespace Client::Runtime
