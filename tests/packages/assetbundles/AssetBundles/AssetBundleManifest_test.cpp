#include <string>

#include <gtest/gtest.h>

#include "engine/Assets/Hash128.h"
#include "engine/Crypto/Crypto.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManifest.h"
#include "packages/assetbundles/AssetBundles/Internal/AssetBundleConfig.h"

namespace SolVendar::AssetBundles {
namespace {

// The second half is in capitals, so a match against the lower-case form shows that the hash was
// parsed and rewritten rather than copied.
const std::string kHash = "0123456789abcdef0123456789ABCDEF";

std::string Manifest(const std::string& crcLine, const std::string& hashLine) {
    return "ManifestFileVersion: 0\n" + crcLine + "\nBundle: b\nHashes:\n  AssetFileHash:\n" + hashLine + "\n";
}

// Refusals come in two kinds: a line without its label gives no reason, while a labelled line with
// an unusable value does. The CRC must fit in 32 bits: 4294967295 is read, one more is refused.
TEST(ParseManifestText, ReadsTheCrcAndHashLinesOrNothing) {
    const struct {
        std::string text;
        bool read;
        bool reason; // a parse error the engine log gets
    } cases[] = {
        {Manifest("CRC: 4294967295", "    Hash: " + kHash), true, false},
        {Manifest("CRC: 17\r", "Hash:\t" + kHash + "  "), true, false},
        {Manifest("Crc: 17", "Hash: " + kHash), false, false},     // line 1 lacks "CRC:"
        {Manifest("CRC: 17", "Hsh: " + kHash), false, false},      // line 5 lacks "Hash:"
        {Manifest("CRC: abc", "Hash: " + kHash), false, true},     // read as 0 would turn the check off
        {Manifest("CRC: ", "Hash: " + kHash), false, true},
        {Manifest("CRC: -1", "Hash: " + kHash), false, true},
        {Manifest("CRC: 4294967296", "Hash: " + kHash), false, true},
        {Manifest("CRC: 12 34", "Hash: " + kHash), false, true},
        {Manifest("CRC: 17", "Hash: " + kHash.substr(1)), false, true}, // 31 digits
        {Manifest("CRC: 17", "Hash: " + kHash + "0"), false, true},
        {"ManifestFileVersion: 0\nCRC: 17\nHash: " + kHash, false, true}, // fewer than six lines
        {"", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto data = ParseManifestText(c.text, error);
        EXPECT_EQ(data.has_value(), c.read);
        EXPECT_EQ(!error.empty(), c.reason) << error;
    }
    std::string error;
    const auto data = ParseManifestText(Manifest("CRC: 4294967295", "Hash: " + kHash), error);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->CRC, 4294967295u);
    EXPECT_EQ(data->Hash, "0123456789abcdef0123456789abcdef") << "in the hash type's own spelling";
}

// Ties the manifest writer to the reader: the fixture serves bundles with manifests made by this
// writer, so other tests rely on the two agreeing.
TEST(ManifestTextFor, IsReadBackAsTheBundlesCrcAndHash) {
    const std::string bytes = "some bundle bytes";
    std::string error;
    const auto data = ParseManifestText(ManifestTextFor("b", bytes), error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->CRC, Engine::Crypto::Crc32(bytes));
    EXPECT_EQ(data->Hash, Engine::Hash128::Of(bytes).ToString());
}

TEST(AssetBundleConfigTest, ReadsOnlyObjectsOfUrlEntries) {
    const auto good = Internal::AssetBundleConfig::FromJson(Engine::Json::parse(R"({"a": {"url": "https://x/a", "more": 1}, "b": {}})"));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->GetItem("a")->Url, "https://x/a");
    EXPECT_EQ(good->GetItem("b")->Url, "") << "a missing url keeps its default";
    EXPECT_EQ(good->GetItem("c"), nullptr);
    EXPECT_EQ(Internal::AssetBundleConfig::FromJson(good->ToJson())->Items.size(), 2u);
    // An entry has to be an object: {} passes above, while null and a plain string are refused
    // here.
    for (const char* text : {R"([])", R"("a")", R"({"a": "https://x/a"})", R"({"a": {"url": 3}})", R"({"a": null})"}) {
        std::string error;
        EXPECT_FALSE(Internal::AssetBundleConfig::FromJson(Engine::Json::parse(text), &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace
} // namespace SolVendar::AssetBundles
