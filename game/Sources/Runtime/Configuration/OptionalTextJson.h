#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// A text that may be absent, written as a JSON string or null.
inline nlohmann::ordered_json OptionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

} // namespace Client::Runtime
