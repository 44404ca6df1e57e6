/*
 * Parses JSON text into an ordered value and formats floats, timestamps and records back into
 * text. ParseText lets the SAX parser drive AppendingBuilder, which keeps the open containers on a
 * stack and attaches each to its parent when it closes. TextWriter appends to a string its caller
 * owns and shares it with its serializer, so pieces must be called in output order. FloatJson and
 * TimestampText serve both ways of writing a record, which keeps their texts equal.
 */
#include "game/Sources/Runtime/Configuration/RecordJson.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "engine/Time/Clock.h"
#include "engine/Time/TimeSpan.h"

namespace Client::Runtime::RecordJson {

Json FloatJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The double nearest to the float's shortest text prints as that text again.
    std::array<char, 64> text{};
    // One byte is held back for the terminator that strtod needs, as to_chars writes none.
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size() - 1, value);
    if (error != std::errc{}) return static_cast<double>(value);
    *end = '\0';
    // A plain cast would widen 0.1f to 0.10000000149011612; going through the text "0.1" gives the
    // double that prints as 0.1.
    return std::strtod(text.data(), nullptr);
}

namespace {

// Takes 0 to 99 only; a larger or negative value would give characters that are not digits.
void Two(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

// Days since 0001-01-01 -> year, month, day (proleptic Gregorian).
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Shift to days since 0000-03-01, as the era arithmetic wants.
    std::int64_t z = days + 306;
    // An era is 400 years, 146097 days, after which the Gregorian leap pattern repeats.
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing, so the last day of a leap year does not spill into
    // the next year; the result is 0 to 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, which puts the leap day at the end of the year. Day 0 gives z
    // 306, doy 306 and mp 10, hence day 1, month 1, and the January correction makes the year 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Builds an ordered_json value without the key search of insertion.
class AppendingBuilder final : public nlohmann::json_sax<Json> {
public:
    // Set once the outermost value is complete; stays empty when parsing stops earlier.
    std::optional<Json> result;
    std::string error;

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t&) override { return Put(Json(nullptr)); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& value) override {
        // Held until the value arrives: Put uses it for a scalar, Open stores it with the
        // container.
        m_key = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        error = "at byte " + std::to_string(position) + ": " + e.what();
        return false;
    }

private:
    struct Frame {
        Json value;
        std::string key; // the key this container goes under in its parent object
    };

    bool Put(Json value) {
        if (m_stack.empty()) {
            result = std::move(value);
            return true;
        }
        Json& parent = m_stack.back().value;
        if (parent.is_array()) parent.get_ptr<Json::array_t*>()->push_back(std::move(value));
        else AppendNew(parent, std::move(m_key), std::move(value));
        return true;
    }
    bool Open(Json container) {
        // Checked before the push, so at most MaxJsonDepth containers are open at once; returning
        // false stops the parser.
        if (m_stack.size() >= Engine::MaxJsonDepth) {
            error = "nesting deeper than " + std::to_string(Engine::MaxJsonDepth);
            return false;
        }
        m_stack.push_back({std::move(container), std::move(m_key)});
        return true;
    }
    bool Close() {
        // The frame must leave the stack before Put, which then sees the parent on top, or an
        // empty stack for the outermost container. The key is restored because the container's own
        // members have overwritten m_key.
        Frame frame = std::move(m_stack.back());
        m_stack.pop_back();
        m_key = std::move(frame.key);
        return Put(std::move(frame.value));
    }

    std::vector<Frame> m_stack;
    std::string m_key;
};

} // namespace

std::string TimestampText(const Engine::DateTime& value) {
    const std::int64_t ticks = value.Ticks();
    const std::int64_t days = ticks / Engine::TimeSpan::TicksPerDay;
    std::int64_t rest = ticks % Engine::TimeSpan::TicksPerDay;
    int year = 0, month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    std::string out;
    // The longest text has 33 characters: 19 for date and time, 8 for the fraction, 6 for the
    // offset.
    out.reserve(34);
    Two(out, year / 100);
    Two(out, year % 100);
    out.push_back('-');
    Two(out, month);
    out.push_back('-');
    Two(out, day);
    out.push_back('T');
    Two(out, static_cast<int>(rest / Engine::TimeSpan::TicksPerHour));
    rest %= Engine::TimeSpan::TicksPerHour;
    out.push_back(':');
    Two(out, static_cast<int>(rest / Engine::TimeSpan::TicksPerMinute));
    rest %= Engine::TimeSpan::TicksPerMinute;
    out.push_back(':');
    Two(out, static_cast<int>(rest / Engine::TimeSpan::TicksPerSecond));
    int fraction = static_cast<int>(rest % Engine::TimeSpan::TicksPerSecond);
    if (fraction != 0) {
        char digits[7];
        // Filled from the right so that leading zeros stay: a fraction of 1200000 ticks gives
        // "1200000", trimmed below to "12".
        for (int i = 6; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        // The trimming needs no lower bound, since a nonzero fraction has a nonzero digit.
        int length = 7;
        while (digits[length - 1] == '0') --length;
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(length));
    }
    if (value.Kind() == Engine::DateTimeKind::Utc) {
        out.push_back('Z');
    } else if (value.Kind() == Engine::DateTimeKind::Local) {
        // The offset in force at the instant: from the offset at the wall reading taken as
        // UTC, corrected once (localtime-based, unlike mktime it needs no zone reload).
        const Engine::IClock& clock = Engine::Clock::Get();
        const auto clamp = [](std::int64_t t) {
            return std::clamp<std::int64_t>(t, Engine::DateTime::MinTicks, Engine::DateTime::MaxTicks);
        };
        // The clock is asked with a UTC instant, but only the wall reading is known. For 01:00 at
        // +02:00 the first lookup uses 01:00 UTC and the second 23:00 UTC of the day before, which
        // matters near an offset change. The clamp keeps the shifted ticks in DateTime's range at
        // either end.
        const std::int64_t guess = clock.UtcOffset(Engine::DateTime(ticks, Engine::DateTimeKind::Utc)).Ticks();
        const std::int64_t offset =
            clock.UtcOffset(Engine::DateTime(clamp(ticks - guess), Engine::DateTimeKind::Utc)).Ticks();
        std::int64_t minutes = offset / Engine::TimeSpan::TicksPerMinute;
        out.push_back(minutes < 0 ? '-' : '+');
        // The sign is already written and Two takes no negatives: -210 minutes becomes "-03:30".
        if (minutes < 0) minutes = -minutes;
        Two(out, static_cast<int>(minutes / 60));
        out.push_back(':');
        Two(out, static_cast<int>(minutes % 60));
    }
    return out;
}

// Keeps the library's detail type out of the header. The replace handler substitutes invalid
// UTF-8, where the default one would throw.
struct TextWriter::Serializer {
    explicit Serializer(std::string& out)
        : serializer(nlohmann::detail::output_adapter<char, std::string>(out), ' ', Json::error_handler_t::replace) {}
    nlohmann::detail::serializer<Json> serializer;
};

TextWriter::TextWriter(std::string& out) : m_out(out), m_serializer(std::make_unique<Serializer>(out)) {}

// Defined here because unique_ptr needs the complete Serializer to delete it.
TextWriter::~TextWriter() = default;

void TextWriter::Separate() {
    // The last character tells whether a member or element came before: none after "{" or "[", a
    // comma after a finished value. A string ending in a bracket does not mislead it, as its
    // closing quote comes last.
    if (!m_out.empty() && m_out.back() != '{' && m_out.back() != '[') m_out.push_back(',');
}

void TextWriter::Key(std::string_view key) {
    Separate();
    m_serializer->serializer.dump(Json(std::string(key)), false, false, 0);
    m_out.push_back(':');
}

void TextWriter::PlainKey(std::string_view key) {
    Separate();
    m_out.push_back('"');
    m_out.append(key);
    m_out.append("\":");
}

void TextWriter::Element() { Separate(); }

void TextWriter::String(const std::string& text) { m_serializer->serializer.dump(Json(text), false, false, 0); }

// NaN and infinities come out as null, as FloatJson returns that for them.
void TextWriter::Float(float value) { m_serializer->serializer.dump(FloatJson(value), false, false, 0); }

void TextWriter::Int(std::int64_t value) {
    // The longest 64-bit value, with its sign, takes 20 characters, so the conversion cannot run
    // out of room.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    m_out.append(digits, static_cast<std::size_t>(end - digits));
}

std::optional<Json> ParseText(std::string_view text, std::string& error) {
    AppendingBuilder builder;
    // The flags are strict, so anything but whitespace after the value is an error, and
    // ignore_comments off, so comments are errors too.
    const bool ok = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, false);
    if (!ok || !builder.result) {
        error = builder.error.empty() ? "no value" : builder.error;
        return std::nullopt;
    }
    return std::move(builder.result);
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
