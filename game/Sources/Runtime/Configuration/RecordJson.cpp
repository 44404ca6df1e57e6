#include "game/Sources/Runtime/Configuration/RecordJson.h"

#include <array>
#include <cstdlib>

namespace Client::Runtime::RecordJson {

Json FloatJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The double nearest to the float's shortest text prints as that text again.
    std::array<char, 64> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size() - 1, value);
    if (error != std::errc{}) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(text.data(), nullptr);
}

namespace Detail {

void WarnKey(std::string_view record, std::string_view key, std::string_view entryKey) {
    Engine::Log::Warning("{}: \"{}\" has the key \"{}\", which names no key of the map; the entry is skipped", record,
                         key, entryKey);
}

void WarnSameKey(std::string_view record, std::string_view key, std::string_view entryKey) {
    Engine::Log::Warning("{}: \"{}\" names the key \"{}\" again; its value replaces the earlier one", record, key,
                         entryKey);
}

} // namespace Detail

} // namespace Client::Runtime::RecordJson
