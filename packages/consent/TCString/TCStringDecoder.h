#pragma once

#include <cstddef>
#include <string_view>

#include "packages/consent/TCString/TCStringCore.h"

namespace SolVendar::GoogleCMP {

// Reads the core segment of an IAB TCF v2 consent string: base64url without padding, the
// fixed fields, then the vendor-consent and vendor-legitimate-interest sections (bit field or
// ranges) and the publisher-restriction count, which are checked for length but not kept.
// Segments after the first "." are ignored. Throws Engine::FormatError for a text above
// MaxLength, a character outside base64url, a core too short for its fields, or a version
// other than 2. Never reads outside the text.
class TCStringDecoder final {
public:
    static constexpr std::size_t MaxLength = 64 * 1024;

    static TCStringCore Decode(std::string_view text);

    TCStringDecoder() = delete;
};

} // namespace SolVendar::GoogleCMP
