/*
 * Replays random draws from a text, and prints draws as they pass. Parse checks the syntax of the
 * whole script up front and queues its entries; the range can only be checked later, when NextInt
 * or NextFloat asks for a value. Each request uses up one entry through Take and throws if the
 * queue is empty or the entry doesn't fit. TracingSource wraps another source and writes lines
 * that Parse can read again.
 */
#include "tools/hand_cli/ScriptedDraws.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "game/Sources/Runtime/System/RandomUtils.h"

namespace HandCli {

namespace {

// Also strips '\r', so scripts with Windows line ends parse the same way.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

} // namespace

std::shared_ptr<ScriptedDraws> ScriptedDraws::Parse(std::string_view text) {
    auto draws = std::make_shared<ScriptedDraws>();
    int line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        std::string_view current = Trim(text.substr(0, end));
        // The last line may lack its newline; the remaining text then becomes empty and ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (current.empty() || current.front() == '#') continue;
        const std::size_t space = current.find_first_of(" \t");
        const std::string_view kind = current.substr(0, space);
        if (kind != "int" && kind != "float")
            throw std::invalid_argument(fmt::format("line {}: expected \"int VALUE\" or \"float VALUE\"", line));
        std::string_view rest = space == std::string_view::npos ? std::string_view() : Trim(current.substr(space));
        // Only the first word after the kind counts. From the trace line "int 5  in [0, 8)  for x"
        // this keeps "5".
        rest = rest.substr(0, rest.find_first_of(" \t"));
        double value = 0;
        const auto [ptr, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // from_chars stops at the first character it can't use, so the end pointer must be
        // compared to refuse "5x". It also accepts "inf" and "nan", which isfinite refuses.
        if (rest.empty() || error != std::errc{} || ptr != rest.data() + rest.size() || !std::isfinite(value))
            throw std::invalid_argument(fmt::format("line {}: \"{}\" is not a number", line, rest));
        // The value decides, not its spelling: "int 3.0" passes and "int 2.5" throws.
        if (kind == "int" && value != std::floor(value))
            throw std::invalid_argument(fmt::format("line {}: an int draw must be a whole number", line));
        draws->m_entries.push_back({kind == "int", value, line});
    }
    return draws;
}

// Returns a reference to the front entry without removing it, so the caller must copy it before
// pop_front. The count goes up before the caller's fit check, so a mismatch message names the
// current draw, counted from 1.
const ScriptedDraws::Entry& ScriptedDraws::Take(const char* kind) {
    if (m_entries.empty())
        throw DrawsExhausted(fmt::format("draw {} ({} for {}) has no scripted entry left", m_taken + 1, kind,
                                         Client::Runtime::RandomUtils::DrawPurpose::Current()));
    ++m_taken;
    return m_entries.front();
}

int ScriptedDraws::NextInt(int minInclusive, int maxExclusive) {
    // A copy, because pop_front destroys the entry. The entry is used up even if the check below
    // throws.
    const Entry e = Take("int");
    m_entries.pop_front();
    // The upper bound is excluded: for [0, 6) a scripted 5 fits and 6 throws. The check also keeps
    // the cast to int in range.
    if (!e.IsInt || e.Value < minInclusive || e.Value >= maxExclusive)
        throw DrawMismatch(fmt::format("draw {} (line {}) for {}: an int in [{}, {}) was asked, the script has {} {}",
                                       m_taken, e.Line, Client::Runtime::RandomUtils::DrawPurpose::Current(),
                                       minInclusive, maxExclusive, e.IsInt ? "int" : "float", e.Value));
    return static_cast<int>(e.Value);
}

float ScriptedDraws::NextFloat(float minInclusive, float maxInclusive) {
    const Entry e = Take("float");
    m_entries.pop_front();
    // Here both bounds are allowed, and the comparison is made in double, before the value is
    // narrowed to float.
    if (e.IsInt || e.Value < minInclusive || e.Value > maxInclusive)
        throw DrawMismatch(fmt::format("draw {} (line {}) for {}: a float in [{}, {}] was asked, the script has {} {}",
                                       m_taken, e.Line, Client::Runtime::RandomUtils::DrawPurpose::Current(),
                                       minInclusive, maxInclusive, e.IsInt ? "int" : "float", e.Value));
    return static_cast<float>(e.Value);
}

// The line is printed after the inner source has answered, so a draw that throws leaves no trace
// line.
int TracingSource::NextInt(int minInclusive, int maxExclusive) {
    const int value = m_inner->NextInt(minInclusive, maxExclusive);
    std::printf("int %d  in [%d, %d)  for %s\n", value, minInclusive, maxExclusive,
                Client::Runtime::RandomUtils::DrawPurpose::Current());
    return value;
}

float TracingSource::NextFloat(float minInclusive, float maxInclusive) {
    const float value = m_inner->NextFloat(minInclusive, maxInclusive);
    // Nine significant digits are enough to tell any two floats apart, so a printed value reads
    // back as the same float.
    std::printf("float %.9g  in [%.9g, %.9g]  for %s\n", static_cast<double>(value), static_cast<double>(minInclusive),
                static_cast<double>(maxInclusive), Client::Runtime::RandomUtils::DrawPurpose::Current());
    return value;
}

} // namespace HandCli
