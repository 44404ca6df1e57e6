/*
 * Checks the Crypto functions against fixed vectors and by round trips: hashing and HMAC, AES-GCM
 * sealing, compression, Base64, random bytes and GUIDs. Data that fails to open, inflate or decode
 * gives an empty optional, while a key of the wrong length throws ArgumentError.
 */
#include "engine/Crypto/Crypto.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Core/Errors.h"

namespace Engine::Crypto {
namespace {

TEST(CryptoTest, Sha256AndHmacMatchTheirPublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The second argument selects upper-case hex digits.
    EXPECT_EQ(ToHex(Sha256("abc"), true), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // RFC 4231, test case 2
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(CryptoTest, GcmRoundTripRefusesTamperingAndWrongKeys) {
    // A 32-byte key selects AES-256.
    const std::string key(32, '\x11');
    const std::string text = "stored profile \x00 with any bytes";
    const std::string box = AesGcmSeal(key, text, "header");
    // The nonce and the tag travel with the ciphertext, which in GCM is as long as the text.
    ASSERT_EQ(box.size(), text.size() + kGcmNonceSize + kGcmTagSize);
    EXPECT_EQ(AesGcmOpen(key, box, "header"), text);
    EXPECT_NE(AesGcmSeal(key, text, "header"), box) << "a fresh nonce each time";

    // One changed bit at the start, in the middle or at the very end is enough to make opening
    // fail.
    for (std::size_t at : {std::size_t{0}, kGcmNonceSize + 1, box.size() - 1}) {
        std::string flipped = box;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
        EXPECT_FALSE(AesGcmOpen(key, flipped, "header").has_value()) << at;
    }
    EXPECT_FALSE(AesGcmOpen(std::string(32, '\x12'), box, "header").has_value());
    // The header is authenticated but not stored in the box, so the opener must supply the same
    // one.
    EXPECT_FALSE(AesGcmOpen(key, box, "other header").has_value());
    EXPECT_FALSE(AesGcmOpen(key, box.substr(0, 20)).has_value());
    EXPECT_THROW(AesGcmSeal("short", text), ArgumentError);
}

TEST(CryptoTest, CompressionRoundTripsAndInflateKeepsToItsCap) {
    std::string data;
    for (int i = 0; i < 5000; ++i) data += "level " + std::to_string(i % 17) + ";";
    for (Compression format : {Compression::Gzip, Compression::Zlib, Compression::Deflate}) {
        SCOPED_TRACE(static_cast<int>(format));
        const std::string packed = Compress(data, format);
        EXPECT_LT(packed.size(), data.size());
        // The cap is inclusive: output of exactly this size is returned, and one byte less gives
        // no partial data.
        EXPECT_EQ(Inflate(packed, format, data.size()), data);
        EXPECT_FALSE(Inflate(packed, format, data.size() - 1).has_value()) << "past the cap: nothing";
        EXPECT_FALSE(Inflate(packed.substr(0, packed.size() / 2), format, data.size()).has_value()) << "truncated";
        EXPECT_FALSE(Inflate("not a stream at all", format, 1 << 20).has_value());
    }
    // Fifty million equal bytes pack into very little, so the cap has to apply to the output and
    // not to the input size.
    const std::string bomb = Compress(std::string(50'000'000, 'a'), Compression::Gzip);
    EXPECT_FALSE(Inflate(bomb, Compression::Gzip, 1'000'000).has_value());
}

TEST(CryptoTest, Base64FollowsTheRfcVectorsAndRefusesMalformedText) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded), std::string(plain));
    }
    // Zh== has the right shape but is refused: one byte uses only the top two bits of the second
    // character, and h leaves a stray 1 in the unused four, where g leaves zeros.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!A==", "Zm=v", "Zh==", "Zm9=YmFy", " Zm9v"})
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    // 257 is 3 * 85 + 2, so the last group is partial and padding is exercised.
    const std::string bytes = RandomBytes(257);
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
}

TEST(CryptoTest, GuidsAreLowerCaseVersionFourAndDoNotRepeat) {
    std::set<std::string> seen;
    for (int i = 0; i < 10'000; ++i) {
        const std::string guid = NewGuid();
        // Asserted, because the index checks below rely on the length: 32 digits and four hyphens.
        ASSERT_EQ(guid.size(), 36u);
        EXPECT_EQ(guid[8], '-');
        EXPECT_EQ(guid[13], '-');
        EXPECT_EQ(guid[14], '4') << guid;
        // This digit starts with the variant bits 10, which leaves 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef-"), std::string::npos) << guid;
        seen.insert(guid);
    }
    // The set drops duplicates, so a single repeat would make it smaller than the number of
    // rounds.
    EXPECT_EQ(seen.size(), 10'000u);
}

} // namespace
} // namespace Engine::Crypto
