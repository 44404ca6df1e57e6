/*
 * Checks the consent string codec in both directions. One helper fills a core structure for the
 * encoder, another writes a core bit by bit, so the vendor ranges and restrictions the
 * structure-based tests leave alone also reach the decoder. The round trip compares fields after
 * encoding and decoding, and the remaining tests feed the decoder whole, extended, cut or altered
 * text. Rejected input is expected to surface as Engine::FormatError, not as a partly filled core.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/consent/TCString/TCStringBits.h"
#include "packages/consent/TCString/TCStringDecoder.h"
#include "packages/consent/TCString/TCStringEncoder.h"

namespace SolVendar::GoogleCMP {
namespace {

// Purpose numbers start at 1 while the bit sets start at 0, so purpose 24 lands in bit 23. Callers
// must pass 1 to 24, because 0 would turn into a huge index in the cast.
TCStringCore WithPurposes(const std::vector<int>& consent, const std::vector<int>& legitimateInterest = {}) {
    TCStringCore core;
    // Both times exceed the 32-bit range (about 4.29 billion) and differ by 123, so a truncated or
    // swapped field shows up in the round trip.
    core.Created = 16'000'000'000;
    core.LastUpdated = 16'000'000'123;
    core.CmpId = 300;
    core.CmpVersion = 7;
    core.VendorListVersion = 120;
    core.ConsentLanguage = "DE";
    core.PublisherCountryCode = "FR";
    for (const int p : consent) core.PurposesConsent.set(static_cast<std::size_t>(p - 1));
    for (const int p : legitimateInterest) core.PurposesLegitimateInterest.set(static_cast<std::size_t>(p - 1));
    return core;
}

TEST(TCStringTest, TheDecoderReadsWhatTheEncoderWrote) {
    const TCStringCore written = WithPurposes({1, 3, 24}, {2, 7});
    const std::string text = TCStringEncoder::Encode(written);
    // The allowed set is the URL-safe base64 alphabet without '=' padding. The absence of a dot
    // also shows that the encoder writes a single segment.
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), std::string::npos);
    const TCStringCore read = TCStringDecoder::Decode(text);
    EXPECT_EQ(read.Version, 2);
    EXPECT_EQ(read.Created, written.Created);
    EXPECT_EQ(read.LastUpdated, written.LastUpdated);
    EXPECT_EQ(read.CmpId, 300);
    EXPECT_EQ(read.CmpVersion, 7);
    EXPECT_EQ(read.VendorListVersion, 120);
    EXPECT_EQ(read.ConsentLanguage, "DE");
    EXPECT_EQ(read.PublisherCountryCode, "FR");
    EXPECT_EQ(read.PurposesConsent, written.PurposesConsent);
    EXPECT_EQ(read.PurposesLegitimateInterest, written.PurposesLegitimateInterest);
}

TEST(TCStringTest, ThePurposeConsentsAreCountedFromTheCoreOnly) {
    std::vector<int> all;
    for (int p = 1; p <= 24; ++p) all.push_back(p);
    struct Case {
        const char* name;
        std::string text;
        std::size_t consented;
    };
    const std::vector<Case> cases{
        {"none", TCStringEncoder::Encode(WithPurposes({})), 0},
        {"purpose 1", TCStringEncoder::Encode(WithPurposes({1})), 1},
        {"all 24", TCStringEncoder::Encode(WithPurposes(all)), 24},
        {"legitimate interests only", TCStringEncoder::Encode(WithPurposes({}, all)), 0},
        {"further segments", TCStringEncoder::Encode(WithPurposes({2, 5})) + ".YAAAAAAAAAAA.////", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TCStringDecoder::Decode(c.text).PurposesConsent.count(), c.consented);
    }
}

// A core written bit by bit: purposes 1 and 24, then vendor consents as ranges (3-9 and 40),
// no vendor legitimate interests and one publisher restriction; `vendorBits` replaces the
// vendor-consent section by a bit field of that many bits (none written).
std::string HandWrittenCore(std::optional<int> vendorBits = std::nullopt) {
    // The fixed part takes 6 + 146 + 24 + 37 = 213 bits. Field widths must add up exactly, since
    // one missing bit would shift everything written after it.
    Bits::Writer writer;
    writer.Write(2, 6);
    for (int i = 0; i < 146; ++i) writer.Write(0, 1); // created .. special features
    writer.Write(1, 1);                                // purpose 1
    writer.Write(0, 22);
    writer.Write(1, 1);  // purpose 24
    writer.Write(0, 37); // legitimate interests, purpose-one treatment, publisher country
    if (vendorBits) {
        // The written number is a promise of how many bits follow, and the function returns
        // without writing them. The caller decides whether the promise holds.
        writer.Write(static_cast<std::uint64_t>(*vendorBits), 16);
        writer.Write(0, 1);
        return writer.Text();
    }
    writer.Write(50, 16);
    writer.Write(1, 1);  // ranges
    writer.Write(2, 12); // entries
    // A leading 1 announces a range with first and last vendor, a leading 0 a single vendor. The
    // two entries therefore take 33 and 17 bits, and their number must match the 2 written before
    // them.
    writer.Write(1, 1), writer.Write(3, 16), writer.Write(9, 16);
    writer.Write(0, 1), writer.Write(40, 16);
    writer.Write(0, 16), writer.Write(0, 1); // no legitimate interests
    writer.Write(1, 12);                     // one restriction
    writer.Write(4, 6), writer.Write(1, 2), writer.Write(1, 12), writer.Write(0, 1), writer.Write(7, 16);
    return writer.Text();
}

TEST(TCStringTest, VendorSectionsAreWalkedAndMustBeWhole) {
    const std::string text = HandWrittenCore();
    const TCStringCore core = TCStringDecoder::Decode(text);
    EXPECT_TRUE(core.PurposesConsent.test(0));
    EXPECT_TRUE(core.PurposesConsent.test(23));
    EXPECT_EQ(core.PurposesConsent.count(), 2u);
    // The text holds 358 bits in 60 characters. Dropping three leaves 342 bits, so the last 16-bit
    // vendor number is lost although the purposes are still complete.
    EXPECT_THROW(TCStringDecoder::Decode(text.substr(0, text.size() - 3)), Engine::FormatError);
    // Claims 65535 vendor bits with none behind them. With 0 the section is complete, and the six
    // added 'A' characters give 36 zero bits, enough for the 29 bits of empty sections that
    // remain.
    EXPECT_THROW(TCStringDecoder::Decode(HandWrittenCore(65535)), Engine::FormatError);
    EXPECT_NO_THROW(TCStringDecoder::Decode(HandWrittenCore(0) + "AAAAAA"));
}

TEST(TCStringTest, TextThatIsNoVersion2CoreIsAFormatError) {
    const std::string good = TCStringEncoder::Encode(WithPurposes({1}));
    TCStringCore v1 = WithPurposes({1});
    v1.Version = 1;
    std::string badCharacter = good;
    // '+' belongs to ordinary base64 but not to the URL-safe alphabet.
    badCharacter[10] = '+';
    const std::vector<std::pair<const char*, std::string>> cases{
        {"version 1", TCStringEncoder::Encode(v1)},
        {"a bad character", badCharacter},
        {"padding", good + "=="},
        {"cut inside the purposes", good.substr(0, 27)},
        {"cut inside the vendor sections", good.substr(0, good.size() - 4)},
        {"empty", ""},
        {"only a further segment", "." + good},
        {"above 64 KiB", good + "." + std::string(TCStringDecoder::MaxLength, 'A')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(TCStringDecoder::Decode(text), Engine::FormatError);
    }
}

} // namespace
} // namespace SolVendar::GoogleCMP
