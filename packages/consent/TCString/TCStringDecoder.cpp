/*
 * Decodes a consent string in two stages: CoreBits expands the first segment into bits, then
 * Decode reads the fields in their order in the string. Each read starts where the last one
 * stopped, so a changed width or order shifts every later field. The vendor and restriction parts
 * have variable length and are walked by the Skip helpers just to prove that they are complete.
 */
#include "packages/consent/TCString/TCStringDecoder.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "packages/consent/TCString/TCStringBits.h"

namespace SolVendar::GoogleCMP {

namespace {

std::vector<bool> CoreBits(std::string_view text) {
    if (text.size() > TCStringDecoder::MaxLength)
        throw Engine::FormatError(fmt::format("The TC string is {} bytes long, above the limit of {}", text.size(), TCStringDecoder::MaxLength));
    // Without a dot, find gives npos and the whole text is the core. An empty core passes here and
    // fails later at the Version field.
    const std::string_view core = text.substr(0, text.find('.'));
    std::vector<bool> bits;
    bits.reserve(core.size() * 6);
    for (const char c : core) {
        const int value = Bits::Base64UrlValue(c);
        if (value < 0) throw Engine::FormatError("The TC string holds a character outside base64url");
        // Each character adds six bits, high bit first: 'C' is 2 and adds 000010, which is why a
        // version 2 string starts with 'C'.
        for (int i = 5; i >= 0; --i) bits.push_back(((value >> i) & 1) != 0);
    }
    return bits;
}

std::string Letters(Bits::Reader& reader, const char* field) {
    std::string letters;
    for (int i = 0; i < 2; ++i) letters.push_back(static_cast<char>('A' + reader.Read(6, field)));
    return letters;
}

std::bitset<TCStringCore::PurposeCount> Purposes(Bits::Reader& reader, const char* field) {
    std::bitset<TCStringCore::PurposeCount> purposes;
    // The first bit read goes to index 0, so 101 followed by zeros sets purposes 1 and 3.
    for (int i = 0; i < TCStringCore::PurposeCount; ++i) purposes[static_cast<std::size_t>(i)] = reader.ReadBool(field);
    return purposes;
}

void SkipRanges(Bits::Reader& reader, const char* field) {
    const auto entries = reader.Read(12, field);
    for (std::uint64_t i = 0; i < entries; ++i) {
        const bool isRange = reader.ReadBool(field);
        // After the flag comes one 16-bit id, or two for a range. A list with one single id and
        // one range takes 12 + 17 + 33 = 62 bits.
        reader.Skip(isRange ? 32 : 16, field);
    }
}

void SkipVendorSection(Bits::Reader& reader, const char* field) {
    // In the bit-field form the highest vendor id is also the number of bits that follow, one per
    // vendor; the range form carries its own entry count instead.
    const auto maxVendorId = reader.Read(16, field);
    if (reader.ReadBool(field))
        SkipRanges(reader, field);
    else
        reader.Skip(static_cast<std::size_t>(maxVendorId), field);
}

} // namespace

TCStringCore TCStringDecoder::Decode(std::string_view text) {
    Bits::Reader reader(CoreBits(text));
    TCStringCore core;
    core.Version = static_cast<int>(reader.Read(6, "Version"));
    // Checked before the other fields are read, so a string of another version is reported as such
    // and not as a length error further on.
    if (core.Version != 2) throw Engine::FormatError(fmt::format("The TC string has version {}; only version 2 is read", core.Version));
    core.Created = static_cast<std::int64_t>(reader.Read(36, "Created"));
    core.LastUpdated = static_cast<std::int64_t>(reader.Read(36, "LastUpdated"));
    core.CmpId = static_cast<int>(reader.Read(12, "CmpId"));
    core.CmpVersion = static_cast<int>(reader.Read(12, "CmpVersion"));
    core.ConsentScreen = static_cast<int>(reader.Read(6, "ConsentScreen"));
    core.ConsentLanguage = Letters(reader, "ConsentLanguage");
    core.VendorListVersion = static_cast<int>(reader.Read(12, "VendorListVersion"));
    core.TcfPolicyVersion = static_cast<int>(reader.Read(6, "TcfPolicyVersion"));
    core.IsServiceSpecific = reader.ReadBool("IsServiceSpecific");
    core.UseNonStandardStacks = reader.ReadBool("UseNonStandardStacks");
    reader.Skip(12, "SpecialFeatureOptIns");
    core.PurposesConsent = Purposes(reader, "PurposesConsent");
    core.PurposesLegitimateInterest = Purposes(reader, "PurposesLITransparency");
    core.PurposeOneTreatment = reader.ReadBool("PurposeOneTreatment");
    core.PublisherCountryCode = Letters(reader, "PublisherCC");
    SkipVendorSection(reader, "VendorConsents");
    SkipVendorSection(reader, "VendorLegitimateInterests");
    const auto restrictions = reader.Read(12, "NumPubRestrictions");
    for (std::uint64_t i = 0; i < restrictions; ++i) {
        // Six bits of purpose id and two of restriction type stand before each entry's range list.
        reader.Skip(8, "PubRestrictionEntry");
        SkipRanges(reader, "PubRestrictionEntry");
    }
    // Bits left over here, such as the padding of the last character, are not examined.
    return core;
}

} // namespace SolVendar::GoogleCMP
