/*
 * Builds a core segment by appending fields to one Bits::Writer in the order and widths that
 * TCStringDecoder::Decode expects, so the two must change together. Numbers are not range-checked:
 * each is cut to the low bits of its field, and a CmpId of 4097 is written as 1.
 */
#include "packages/consent/TCString/TCStringEncoder.h"

#include "packages/consent/TCString/TCStringBits.h"

namespace SolVendar::GoogleCMP {

namespace {

void WriteLetters(Bits::Writer& writer, const std::string& letters) {
    for (std::size_t i = 0; i < 2; ++i) {
        // A missing letter also becomes 'A', and letters after the second are ignored: "F" is
        // written as "FA".
        const char c = i < letters.size() ? letters[i] : 'A';
        writer.Write(c >= 'A' && c <= 'Z' ? static_cast<std::uint64_t>(c - 'A') : 0u, 6);
    }
}

void WritePurposes(Bits::Writer& writer, const std::bitset<TCStringCore::PurposeCount>& purposes) {
    // Index 0 goes first, which puts purpose 1 at the front as the decoder expects.
    for (std::size_t i = 0; i < TCStringCore::PurposeCount; ++i) writer.Write(purposes[i] ? 1u : 0u, 1);
}

} // namespace

std::string TCStringEncoder::Encode(const TCStringCore& core) {
    Bits::Writer writer;
    writer.Write(static_cast<std::uint64_t>(core.Version), 6);
    writer.Write(static_cast<std::uint64_t>(core.Created), 36);
    writer.Write(static_cast<std::uint64_t>(core.LastUpdated), 36);
    writer.Write(static_cast<std::uint64_t>(core.CmpId), 12);
    writer.Write(static_cast<std::uint64_t>(core.CmpVersion), 12);
    writer.Write(static_cast<std::uint64_t>(core.ConsentScreen), 6);
    WriteLetters(writer, core.ConsentLanguage);
    writer.Write(static_cast<std::uint64_t>(core.VendorListVersion), 12);
    writer.Write(static_cast<std::uint64_t>(core.TcfPolicyVersion), 6);
    writer.Write(core.IsServiceSpecific ? 1u : 0u, 1);
    writer.Write(core.UseNonStandardStacks ? 1u : 0u, 1);
    writer.Write(0, 12); // special feature opt-ins
    WritePurposes(writer, core.PurposesConsent);
    WritePurposes(writer, core.PurposesLegitimateInterest);
    writer.Write(core.PurposeOneTreatment ? 1u : 0u, 1);
    WriteLetters(writer, core.PublisherCountryCode);
    // One pass for vendor consents and one for legitimate interests. With a highest id of 0, the
    // bit field that would follow has no bits.
    for (int section = 0; section < 2; ++section) {
        writer.Write(0, 16); // max vendor id
        writer.Write(0, 1);  // bit field
    }
    writer.Write(0, 12); // publisher restrictions
    // The widths add up to 259 bits whatever the values, so the result has 44 characters, the last
    // one ending in five padding bits.
    return writer.Text();
}

} // namespace SolVendar::GoogleCMP
