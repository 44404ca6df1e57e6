#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Client::Runtime {

enum class ConfigurationProviderKind {
    Plain,   // copy held, downloaded record, built-in resource
    Special, // the provider has its own order
};

// One remote configuration of the start-up download.
struct ConfigurationRow {
    using Reader = std::function<std::shared_ptr<const void>(std::string_view text)>;
    using Checker = std::function<std::vector<std::string>(const void* record)>;

    std::string_view Key;      // the init call's "configs" name and the stored settings' stem
    std::string_view TypeName; // the registry key
    std::string_view Resource; // the built-in resource its provider falls back to
    ConfigurationProviderKind Kind = ConfigurationProviderKind::Plain;
    bool DroppedForLocalLevels = false; // UseLocalLevelsOnly drops the downloaded record
    int LaunchOrder = 0;       // downloads start in this order
    int RegistrationOrder = 0; // records are registered in this order
    // A downloaded text as the record; null when it cannot be read. A row without a reader
    // names a record type not built yet: it is registered absent and never fetched.
    Reader Read;
    // Problems of a downloaded record; one makes the record registered absent.
    Checker Check;
    // Fetched by the daily-challenge download (event list, then the month), also without
    // an init-call response.
    bool DailyChallenge = false;
};

namespace ConfigurationRows {

// A reader through T::Parse.
template <typename T>
ConfigurationRow::Reader ReaderOf() {
    return [](std::string_view text) -> std::shared_ptr<const void> {
        std::optional<T> record = T::Parse(text);
        if (!record) return nullptr;
        return std::make_shared<const T>(std::move(*record));
    };
}

// A checker through T::Validate().
template <typename T>
ConfigurationRow::Checker ValidatorOf() {
    return [](const void* record) { return static_cast<const T*>(record)->Validate(); };
}

} // namespace ConfigurationRows

// The remote configurations in launch order.
const std::vector<ConfigurationRow>& GameServerConfigurationTable();

} // namespace Client::Runtime
