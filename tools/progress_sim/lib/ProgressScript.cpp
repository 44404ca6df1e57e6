/*
 * Turns a step script into a list of checked steps, or into one error for the first line that
 * fails. Script::Parse cuts the text into lines, drops comments and passes the words to ReadStep,
 * which goes by the verb, checks the number of words and fills the step. The small readers report
 * failure by an empty optional or false; ReadStep words the reason, and Parse puts the line number
 * in front of it.
 */
#include "tools/progress_sim/lib/ProgressScript.h"

#include <charconv>

#include <fmt/format.h>

namespace ProgressSim {

namespace {

// The carriage return counts as space, so a script with CRLF line ends reads like one with LF. The
// newline is not needed here because Parse has already cut there.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words are views into `line`, so they are valid only as long as the script text is.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsSpace(line[at])) ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsSpace(line[at])) ++at;
        // Blanks at the end of a line leave `start` equal to `at`; without this check they would
        // add an empty word.
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Both limits are inclusive and the whole text must be used up: "12x" fails because the parse ends
// before the "x", and "+3" fails because from_chars takes no plus sign.
std::optional<long long> Number(std::string_view text, long long low, long long high) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<long long> Seconds(std::string_view text) {
    // The shortest duration is one digit and a unit.
    if (text.size() < 2) return std::nullopt;
    const char unit = text.back();
    // 0 marks an unknown unit and is refused before it is used as a divisor.
    const long long scale = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
    if (!scale) return std::nullopt;
    // Dividing the limit first keeps the product below within it. For days the limit is 315360000
    // / 86400 = 3650, so "3650d" passes and "3651d" is refused.
    const auto count = Number(text.substr(0, text.size() - 1), 0, Script::MaxAdvanceSeconds / scale);
    if (!count) return std::nullopt;
    return *count * scale;
}

// Quest types are printed back: letters, digits, "_", "-" and "." only.
bool IsQuestType(std::string_view text) {
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.'))
            return false;
    // The loop lets an empty text through, so it is refused here.
    return !text.empty() && text.size() <= 100;
}

// One step from its words; false with the reason.
bool ReadStep(const std::vector<std::string_view>& words, Step& step, std::string& why) {
    // `words` must hold at least the verb; Parse skips lines without words before it calls this.
    const std::string_view verb = words[0];
    // Checks for exactly `count` words after the verb, so "notify" with a count of 2 needs three
    // words in all; extra words fail just like missing ones.
    const auto arguments = [&](std::size_t count, const char* usage) {
        if (words.size() == count + 1) return true;
        why = fmt::format("'{}' is written {}", verb, usage);
        return false;
    };
    using Kind = Step::Kind;
    if (verb == "win" || verb == "restart" || verb == "join" || verb == "tick") {
        if (!arguments(0, "with nothing after it")) return false;
        step.kind = verb == "win" ? Kind::Win : verb == "restart" ? Kind::Restart : verb == "join" ? Kind::Join : Kind::Tick;
        return true;
    }
    if (verb == "advance") {
        if (!arguments(1, "'advance DURATION' (90s, 30m, 2h, 7d)")) return false;
        const auto seconds = Seconds(words[1]);
        if (!seconds) {
            why = fmt::format("'{}' is no duration: a whole number with s, m, h or d, up to 3650 days", words[1]);
            return false;
        }
        step.kind = Kind::Advance;
        step.value = *seconds;
        return true;
    }
    if (verb == "notify") {
        if (!arguments(2, "'notify TYPE VALUE'")) return false;
        if (!IsQuestType(words[1])) {
            why = "a quest type is letters, digits, '_', '-' or '.' (at most 100)";
            return false;
        }
        const auto value = Number(words[2], 0, Script::MaxValue);
        if (!value) {
            why = fmt::format("'{}' is no value: a whole number from 0 to 1000000", words[2]);
            return false;
        }
        step.kind = Kind::Notify;
        step.name = std::string(words[1]);
        step.value = *value;
        return true;
    }
    if (verb == "claim") {
        if (!arguments(2, "'claim streak INDEX', 'claim quest TYPE' or 'claim chest INDEX'")) return false;
        const std::string_view what = words[1];
        if (what == "quest") {
            if (!IsQuestType(words[2])) {
                why = "a quest type is letters, digits, '_', '-' or '.' (at most 100)";
                return false;
            }
            step.kind = Kind::ClaimQuest;
            step.name = std::string(words[2]);
            return true;
        }
        // "quest" has already returned above, so what passes this check is a claim by index.
        if (what != "streak" && what != "chest") {
            why = fmt::format("'claim {}': claim streak, quest or chest", what);
            return false;
        }
        // Negative indexes are accepted on purpose of the range: whether an index names an
        // existing milestone or chest is settled only when the step runs.
        const auto index = Number(words[2], -Script::MaxIndex, Script::MaxIndex);
        if (!index) {
            why = fmt::format("'{}' is no index: a whole number from -1000 to 1000", words[2]);
            return false;
        }
        step.kind = what == "streak" ? Kind::ClaimStreak : Kind::ClaimChest;
        step.value = *index;
        return true;
    }
    // The verb is cut to 40 characters to keep the message short, since a word may be nearly as
    // long as a line.
    why = fmt::format("unknown step '{}' (win, restart, join, claim, notify, advance, tick)", verb.substr(0, 40));
    return false;
}

} // namespace

// All or nothing: a bad line also discards the steps read before it.
std::optional<Script> Script::Parse(std::string_view text, std::string& error) {
    Script script;
    int number = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so the number matches the line in an editor.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Then the rest is emptied explicitly, because npos + 1
        // wraps to 0 and the same text would be read again without end.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Measured before the comment is cut off, so a long comment counts towards the limit.
        if (line.size() > MaxLineLength) {
            error = fmt::format("line {}: longer than 1000 characters", number);
            return std::nullopt;
        }
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) line = line.substr(0, comment);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        // Checked after the blank-line test, so only real steps count and exactly MaxSteps of them
        // are accepted.
        if (script.steps.size() == MaxSteps) {
            error = fmt::format("line {}: more than 100000 steps", number);
            return std::nullopt;
        }
        Step step;
        step.line = number;
        std::string why;
        if (!ReadStep(words, step, why)) {
            error = fmt::format("line {}: {}", number, why);
            return std::nullopt;
        }
        // The step gets its own string, without the comment and the outer blanks; spaces between
        // words stay as written.
        step.text = Trimmed(line);
        script.steps.push_back(std::move(step));
    }
    return script;
}

} // namespace ProgressSim
