#pragma once

#include <string>

#include "engine/Tasks/Task.h"
#include "packages/popups/Popups/PopupsTriggerConfigHelper.h"

namespace SolVendar::Popups {

// A start-up popup, registered with the manager under its Name. The base:
// - counts an application start when it is configured: the "popups" record has an order
//   listing the name and a trigger table with an entry for it;
// - never resets its count; is due when its trigger holds; shows nothing.
class Popup {
public:
    virtual ~Popup() = default;

    virtual std::string Name() const { return {}; }
    virtual bool IncrementAppStartCount();
    virtual void LogAppStartIncremented(int /*appStartCount*/) {}
    // Whether the count drops to 0 in a start that did not count it.
    virtual bool ResetAppStartCount() { return false; }
    virtual bool ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition);
    virtual Engine::Task<> Show(std::string source);

    // The base's configured test.
    bool IsConfigured() const;
};

// "True" or "False", as the log lines print booleans.
inline const char* BoolText(bool value) noexcept { return value ? "True" : "False"; }

} // namespace SolVendar::Popups
