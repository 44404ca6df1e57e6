#pragma once

#include <string>

#include "packages/consent/TCString/TCStringCore.h"

namespace SolVendar::GoogleCMP {

// Writes a core segment from the given fields: no vendor consents, no vendor legitimate
// interests (both as empty bit fields), no publisher restrictions; base64url without padding.
// Letters of the language and country codes outside A-Z are written as "A".
class TCStringEncoder final {
public:
    static std::string Encode(const TCStringCore& core);

    TCStringEncoder() = delete;
};

} // namespace SolVendar::GoogleCMP
