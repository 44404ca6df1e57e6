/*
 * Converts between UTF-8 text and chips by way of UTF-16, so a character beyond U+FFFF becomes two
 * chips, which must stay adjacent to be written back as that character.
 */
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

#include "engine/Core/Text.h"

namespace Client::Runtime::ChipText {

ChipArray FromUtf8(std::string_view text) {
    const std::u16string units = Engine::Strings::ToUtf16(text);
    return ChipArray(units.begin(), units.end());
}

std::u16string ToUtf16(std::string_view text) { return Engine::Strings::ToUtf16(text); }

std::string ToUtf8(const Chip* chips, std::size_t count) {
    return Engine::Strings::FromUtf16(std::u16string_view(chips, count));
}

std::string ToUtf8(Chip chip) { return ToUtf8(&chip, 1); }

} // namespace Client::Runtime::ChipText
