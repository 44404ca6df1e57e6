/*
 * Splits a target filter into a key and a value and checks that the value suits the key. Check is
 * the full test: it splits the text, picks the rule for the key and uses Number where a whole
 * number is needed. It returns nothing and reports through exceptions: ArgumentError for an
 * unknown key, FormatError for a bad number.
 */
#include "game/Sources/Runtime/Configuration/PepperTargetFilterSyntax.h"

#include <charconv>
#include <initializer_list>
#include <string>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/Board/CellLockType.h"

namespace Client::Runtime::PepperTargetFilterSyntax {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys)
        if (key == k) return true;
    return false;
}

} // namespace

// Both parts are views into filter, so its text must outlive them. Without a separator the value
// is empty; text from a second separator on is dropped.
Filter Split(std::string_view filter) {
    const std::size_t first = filter.find(Separator);
    if (first == std::string_view::npos) return {filter, {}};
    std::string_view value = filter.substr(first + 1);
    return {filter.substr(0, first), value.substr(0, value.find(Separator))};
}

std::optional<int> TryNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is removed: "+5" gives 5, while "+-5"
    // and "++5" still fail.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The ptr test refuses trailing text such as "5x"; ec covers text without digits and numbers
    // too large for int.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

int Number(std::string_view key, std::string_view value) {
    if (std::optional<int> n = TryNumber(value)) return *n;
    std::string message = "Wrong target value for ";
    message.append(key).append(": '").append(value).append("' is not a whole number");
    throw Engine::FormatError(message);
}

void Check(std::string_view filter) {
    const auto [key, value] = Split(filter);
    // These keys need no value, and one that is given is ignored.
    if (IsOneOf(key, {"Tile", "TileEmpty", "Stack", "StackSystem"})) return;
    if (key == "TileSystem") {
        // The value may be empty, a CellLockType or a whole number. Number is called only for its
        // exception.
        if (!value.empty() && !Engine::Enum::Parse<CellLockType>(value)) (void)Number(key, value);
        return;
    }
    // A number is required here: "StackChips" alone throws, while "StackChipsMin" alone passes
    // below.
    if (IsOneOf(key, {"StackChips", "StackBlocks", "Range"})) {
        (void)Number(key, value);
        return;
    }
    if (IsOneOf(key, {"StackChipsMin", "StackChipsMax", "StackBlocksMin", "StackBlocksMax", "RangeMin", "RangeMax"})) {
        if (!value.empty()) (void)Number(key, value);
        return;
    }
    std::string message = "Wrong target key ";
    message.append(key);
    throw Engine::ArgumentError(message);
}

} // namespace Client::Runtime::PepperTargetFilterSyntax
