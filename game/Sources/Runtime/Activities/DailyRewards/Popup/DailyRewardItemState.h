#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// The ladder item an item view of the popup shows; written by the item's tree when the list
// is built, read by the item's redraw and claim trees. A plain holder without a change event.
class DailyRewardItemState final : public BehaviorTree::Engine::ComponentStateProperty<DailyRewardItemConfiguration> {
public:
    DailyRewardItemConfiguration Value() const override { return m_value; }
    void SetValue(DailyRewardItemConfiguration value) override { m_value = std::move(value); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyRewardItemState>(*this); }

private:
    DailyRewardItemConfiguration m_value;
};

} // namespace Client::Runtime
