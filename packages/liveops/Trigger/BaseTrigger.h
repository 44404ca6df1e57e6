#pragma once

#include <string>
#include <utility>

#include "engine/Json/Json.h"
#include "packages/liveops/Trigger/ILiveOpsTrigger.h"

namespace SolVendar::LiveOpsSdk {

// With `hasArguments` the trigger starts with an empty map, without it its arguments are null.
class BaseTrigger : public ILiveOpsTrigger {
public:
    BaseTrigger(std::string name, bool hasArguments) : m_name(std::move(name)) {
        if (hasArguments) m_arguments.emplace();
    }

    const std::string& Name() const override { return m_name; }
    const TriggerArguments& Arguments() const override { return m_arguments; }

protected:
    // Sets one argument; makes the map when there is none.
    void SetArgument(const std::string& key, Engine::Json value) {
        if (!m_arguments) m_arguments.emplace();
        (*m_arguments)[key] = std::move(value);
    }

private:
    std::string m_name;
    TriggerArguments m_arguments;
};

// {"name", "arguments"}; the wire sends triggers as {"key", "arguments"} instead.
void to_json(Engine::Json& json, const BaseTrigger& trigger);

} // namespace SolVendar::LiveOpsSdk
