#pragma once

#include <bitset>
#include <cstdint>
#include <string>

namespace SolVendar::GoogleCMP {

// The fixed fields of a TC string's core segment (version 2) that the decoder reads and the
// encoder writes. Purpose n (1-24) is bit n-1 of the two purpose sets.
struct TCStringCore {
    static constexpr int PurposeCount = 24;

    int Version = 2;
    std::int64_t Created = 0;     // deciseconds since the Unix epoch
    std::int64_t LastUpdated = 0; // deciseconds since the Unix epoch
    int CmpId = 0;
    int CmpVersion = 0;
    int ConsentScreen = 0;
    std::string ConsentLanguage = "EN";
    int VendorListVersion = 0;
    int TcfPolicyVersion = 2;
    bool IsServiceSpecific = false;
    bool UseNonStandardStacks = false;
    std::bitset<PurposeCount> PurposesConsent;
    std::bitset<PurposeCount> PurposesLegitimateInterest;
    bool PurposeOneTreatment = false;
    std::string PublisherCountryCode = "AA";
};

} // namespace SolVendar::GoogleCMP
