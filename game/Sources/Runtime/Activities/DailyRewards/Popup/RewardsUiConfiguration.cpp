/*
 * Chooses the pictures for daily-reward amounts and boosters. CoinsSprite and BoosterSprite make
 * the choice at once, while the two getters wrap the same calls in properties that repeat the
 * choice at each read, so later changes to the bands or sprites show up.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/RewardsUiConfiguration.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

namespace {
using SpriteProperty = BehaviorTree::FuncStateProperty<std::shared_ptr<Engine::Sprite>>;
}

std::shared_ptr<Engine::Sprite> RewardsUiConfiguration::CoinsSprite(int coinsValue) const {
    // The lower bound is exclusive and the upper inclusive: with bands 0-100 and 100-500, 100
    // coins take the first and 101 the second, while 0 or 900 match neither and fall to the last
    // band.
    for (const CoinsConfigModel& band : CoinsConfig)
        if (band.MinValue < coinsValue && coinsValue <= band.MaxValue) return band.Sprite;
    // Checked before back(), which is undefined on an empty vector.
    if (CoinsConfig.empty()) {
        Engine::Log::Error("[DailyRewards] No coin bands for daily rewards; {0} coins are shown without a picture.", coinsValue);
        return nullptr;
    }
    return CoinsConfig.back().Sprite;
}

std::shared_ptr<Engine::Sprite> RewardsUiConfiguration::BoosterSprite(BoosterType boosterType) const {
    switch (boosterType) {
    case BoosterType::Hammer: return HammerBooster;
    case BoosterType::Shuffle: return ShuffleBooster;
    case BoosterType::Hand: return HandBooster;
    }
    // Reached only by a value outside the three cases, such as a number cast to the enum.
    throw Engine::ArgumentError(fmt::format("Undefined booster type {0} for daily rewards", static_cast<int>(boosterType)));
}

BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<Engine::Sprite>> RewardsUiConfiguration::GetCoinsSprite(int coinsValue) const {
    // shared_from_this needs an owning shared_ptr to exist already; on a plain stack object it
    // throws.
    return std::make_shared<SpriteProperty>([self = shared_from_this(), coinsValue] { return self->CoinsSprite(coinsValue); });
}

BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<Engine::Sprite>> RewardsUiConfiguration::GetByBoosterType(BoosterType boosterType) const {
    return std::make_shared<SpriteProperty>([self = shared_from_this(), boosterType] { return self->BoosterSprite(boosterType); });
}

} // namespace Client::Runtime
