#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// The day of month of the calendar's selected day of the current month (0 until a day is
// selected); a plain holder of the window scene without a change event.
class CalendarSelectedDayState final : public BehaviorTree::Engine::ComponentStateProperty<int> {
public:
    int Value() const override { return m_value; }
    void SetValue(int value) override { m_value = value; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CalendarSelectedDayState>(*this); }

private:
    int m_value = 0;
};

} // namespace Client::Runtime
