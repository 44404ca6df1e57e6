/*
 * Runs one fuzz input through four pairs of time parsers, all on the same text. Check takes the
 * parser, its try form and the writer as callables, so one template serves DateTime twice,
 * DateTimeOffset and TimeSpan. Text that a pair refuses ends that check quietly and the next pair
 * still runs.
 */
#include <optional>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/DateTimeOffset.h"
#include "engine/Time/TimeSpan.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Parse and TryParse agree, Parse fails only with the base library's errors, and a
// value that reads is written in a form that reads back to the same value.
template <typename T, typename ParseFn, typename TryParseFn, typename WriteFn>
void Check(std::string_view text, ParseFn parse, TryParseFn tryParse, WriteFn write, const char* what) {
    std::optional<T> parsed;
    // Only Engine::Error counts as a refusal; another exception type leaves Check uncaught and
    // ends the run.
    try {
        parsed = parse(text);
    } catch (const Engine::Error&) {
    }
    const std::optional<T> tried = tryParse(text);
    // The values are compared only when both sides hold one, since a difference in has_value
    // settles the test first.
    if (parsed.has_value() != tried.has_value() || (parsed && !(*parsed == *tried)))
        Fuzz::Fail(what, "Parse and TryParse disagree");
    if (!parsed) return;
    const std::string written = write(*parsed);
    const std::optional<T> again = tryParse(written);
    if (!again || !(*again == *parsed)) Fuzz::Fail(what, "the written value does not read back", written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::DateTime;
    using Engine::DateTimeOffset;
    using Engine::TimeSpan;
    const auto text = Fuzz::Text(data, size);
    Check<DateTime>(
        text, [](std::string_view t) { return DateTime::Parse(t); },
        [](std::string_view t) { return DateTime::TryParse(t); },
        [](const DateTime& v) { return v.ToRoundTripString(); }, "DateTime::Parse");
    // The writer is the same as in the check above, so its string must be readable by the general
    // and the round-trip parser alike.
    Check<DateTime>(
        text, [](std::string_view t) { return DateTime::ParseRoundTrip(t); },
        [](std::string_view t) { return DateTime::TryParseRoundTrip(t); },
        [](const DateTime& v) { return v.ToRoundTripString(); }, "DateTime::ParseRoundTrip");
    Check<DateTimeOffset>(
        text, [](std::string_view t) { return DateTimeOffset::Parse(t); },
        [](std::string_view t) { return DateTimeOffset::TryParse(t); },
        [](const DateTimeOffset& v) { return v.ToRoundTripString(); }, "DateTimeOffset::Parse");
    Check<TimeSpan>(
        text, [](std::string_view t) { return TimeSpan::Parse(t); },
        [](std::string_view t) { return TimeSpan::TryParse(t); },
        [](const TimeSpan& v) { return v.ToString(); }, "TimeSpan::Parse");
    return 0;
}
