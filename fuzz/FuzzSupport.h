#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Json/Json.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/StrictJsonReading.h"

// What every fuzz target shares: the input as text, a logger that formats every
// message (the message paths are part of what is fuzzed) and drops it, and a check
// that stops the run with both texts, so the log shows why the input failed.
namespace Fuzz {

class DropLogSink final : public Engine::ILogSink {
public:
    void Write(const Engine::LogEntry&) override {}
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetSink(std::make_shared<DropLogSink>());
        Engine::Log::SetLevel(Engine::LogLevel::Verbose);
        return true;
    }();
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

// Text that is not JSON gives none; a parse error is an expected outcome, not a finding.
inline std::optional<nlohmann::ordered_json> ParseJson(std::string_view text) {
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

[[noreturn]] inline void Fail(std::string_view what, std::string_view first = {}, std::string_view second = {}) {
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!first.empty()) std::fprintf(stderr, "  first:  %.*s\n", static_cast<int>(first.size()), first.data());
    if (!second.empty()) std::fprintf(stderr, "  second: %.*s\n", static_cast<int>(second.size()), second.data());
    std::abort();
}

// A record written as text, read back from that text and written again must give the
// same text: what reads once reads the same way every time after.
template <typename Record>
void CheckRewrite(const Record& record) {
    const nlohmann::ordered_json first = record;
    const auto firstText = first.dump();
    Record again;
    try {
        again = nlohmann::ordered_json::parse(firstText).template get<Record>();
    } catch (const std::exception& error) {
        Fail("a written record does not read back", firstText, error.what());
    }
    const nlohmann::ordered_json second = again;
    const auto secondText = second.dump();
    if (firstText != secondText) {
        // The two texts from a little before where they part.
        std::size_t at = 0;
        while (at < firstText.size() && at < secondText.size() && firstText[at] == secondText[at]) ++at;
        const std::size_t from = at > 80 ? at - 80 : 0;
        Fail("a written record reads back changed", std::string_view(firstText).substr(from, 240),
             std::string_view(secondText).substr(from, 240));
    }
}

// A server's answer is read strictly: the strict read either refuses with FormatError or gives
// exactly the record the lenient read gives (it never reads a value differently). Returns
// whether it read.
template <typename Record, typename Json>
bool CheckStrictRead(const Json& json, const Record& lenient) {
    Record strict;
    try {
        const Engine::StrictJsonReading scope;
        strict = json.template get<Record>();
    } catch (const Engine::FormatError&) {
        return false;
    } catch (const std::exception& error) {
        Fail("a strict read threw something other than FormatError", json.dump(), error.what());
    }
    const nlohmann::ordered_json a = strict;
    const nlohmann::ordered_json b = lenient;
    if (a != b) Fail("a strict read gave another record than the lenient one", a.dump(), b.dump());
    return true;
}

// The same for a text reader returning an optional record: strict refuses (FormatError or
// none), or gives a record where the lenient reader does too.
template <typename Parse>
void CheckStrictParse(std::string_view text, Parse parse) {
    const bool lenient = parse(text).has_value();
    try {
        const Engine::StrictJsonReading scope;
        if (parse(text).has_value() && !lenient) Fail("a strict read gave a record the lenient one did not", text);
    } catch (const Engine::FormatError&) {
    } catch (const std::exception& error) {
        Fail("a strict read threw something other than FormatError", text, error.what());
    }
}

} // namespace Fuzz
