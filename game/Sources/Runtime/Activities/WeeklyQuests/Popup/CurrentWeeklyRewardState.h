#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/PlayerProfile/WeeklyQuests.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace Client::Runtime {

// The chest presented for claiming in the weekly quests popup; null when none is.
class CurrentWeeklyRewardState final : public BehaviorTree::BaseStateProperty<std::shared_ptr<WeeklyRewardData>> {
public:
    std::shared_ptr<WeeklyRewardData> Value() const override { return m_value; }
    void SetValue(std::shared_ptr<WeeklyRewardData> value) override { m_value = std::move(value); }

private:
    std::shared_ptr<WeeklyRewardData> m_value;
};

} // namespace Client::Runtime
