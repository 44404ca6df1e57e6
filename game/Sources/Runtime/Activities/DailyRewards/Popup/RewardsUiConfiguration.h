#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Sprite.h"
#include "game/Sources/Runtime/Configuration/BoosterType.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// The daily-rewards popup's pictures: the coin bands and the pictures of the boosters and of
// infinite lives. Held by a shared pointer: its properties keep it alive.
class RewardsUiConfiguration final : public std::enable_shared_from_this<RewardsUiConfiguration> {
public:
    // The picture of the coin amounts above MinValue up to MaxValue.
    struct CoinsConfigModel {
        int MinValue = 0;
        int MaxValue = 0;
        std::shared_ptr<Engine::Sprite> Sprite;
    };

    std::vector<CoinsConfigModel> CoinsConfig;
    std::shared_ptr<Engine::Sprite> HammerBooster;
    std::shared_ptr<Engine::Sprite> ShuffleBooster;
    std::shared_ptr<Engine::Sprite> HandBooster;
    std::shared_ptr<Engine::Sprite> InfinityLife;

    // Read at every read: the sprite of the first band in list order with MinValue < coins <=
    // MaxValue; no band matching, the last band's. Without bands: none, with a logged error.
    BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<Engine::Sprite>> GetCoinsSprite(int coinsValue) const;
    // Read at every read: HammerBooster, ShuffleBooster or HandBooster; any other value throws
    // ArgumentError "Undefined booster type {0} for daily rewards".
    BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<Engine::Sprite>> GetByBoosterType(BoosterType boosterType) const;

    // The same choices, made once.
    std::shared_ptr<Engine::Sprite> CoinsSprite(int coinsValue) const;
    std::shared_ptr<Engine::Sprite> BoosterSprite(BoosterType boosterType) const;
};

} // namespace Client::Runtime
