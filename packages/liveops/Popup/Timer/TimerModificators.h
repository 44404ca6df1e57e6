#pragma once

#include <string>

#include "engine/Scenes/Behaviour.h"

namespace SolVendar::LiveOpsSdk {

// The suffixes a timer writes after its days, hours, minutes and seconds.
class ITimerModificator {
public:
    virtual ~ITimerModificator() = default;
    virtual std::string GetDaysSuffix() const = 0;
    virtual std::string GetHoursSuffix() const = 0;
    virtual std::string GetMinutesSuffix() const = 0;
    virtual std::string GetSecondsSuffix() const = 0;
};

// Suffixes a template supplies as a component.
class BaseTimerModificator : public Engine::Behaviour, public ITimerModificator {};

// "d", "h", "m", "s".
class DefaultTimerModificator final : public ITimerModificator {
public:
    std::string GetDaysSuffix() const override { return "d"; }
    std::string GetHoursSuffix() const override { return "h"; }
    std::string GetMinutesSuffix() const override { return "m"; }
    std::string GetSecondsSuffix() const override { return "s"; }
};

} // namespace SolVendar::LiveOpsSdk
