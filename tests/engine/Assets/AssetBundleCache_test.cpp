/*
 * Checks the hash that names a bundle's content, the manifest record that lists bundles with their
 * hashes, the disk cache keyed by name and hash, and the checksum test on loading a file. Hashes
 * tie these together: the manifest says which hash a name has, and the cache stores bytes under
 * that hash only if they produce it. The cache tests share a fixture with a temporary folder, so
 * that files can be inspected or damaged behind the cache's back.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetBundleCache.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Assets/AssetBundleManifest.h"
#include "engine/Assets/Hash128.h"
#include "engine/Core/Log.h"
#include "tests/engine/Assets/BundleFixtures.h"
#include "tests/engine/Storage/TemporaryFolder.h"

namespace Engine::Testing {
namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Hash128, IsTheFirstHalfOfTheSha256AsThirtyTwoDigits) {
    // SHA-256("abc") = ba7816bf8f01cfea414140de5dae2223 b00361a396177a9cb410ff61f20015ad
    EXPECT_EQ(Hash128::Of(std::string_view("abc")).ToString(), "ba7816bf8f01cfea414140de5dae2223");
    // Parsing accepts capital digits, though ToString writes small ones.
    EXPECT_EQ(Hash128::Parse("BA7816BF8F01CFEA414140DE5DAE2223"), Hash128::Of(std::string_view("abc")));
    EXPECT_TRUE(Hash128{}.IsZero());
    // In turn: nothing, 31 digits, 33 digits, a letter beyond f, and a space in place of the first
    // digit.
    for (const char* bad : {"", "ba7816bf8f01cfea414140de5dae222", "ba7816bf8f01cfea414140de5dae22233", "ba7816bf8f01cfea414140de5dae222g",
                            " a7816bf8f01cfea414140de5dae2223"})
        EXPECT_FALSE(Hash128::Parse(bad)) << bad;
}

TEST(AssetBundleManifestRecord, ListsTheBundlesInOrderOrFailsTheBundle) {
    ScopedLogCapture log;
    const Hash128 a = Hash128::Of(std::string_view("a"));
    const Hash128 b = Hash128::Of(std::string_view("b"));
    const auto good = BundleWriter("files.manifest")
                          .Record("AssetBundleManifest", Json::parse(AssetBundleManifest::ToRecordJson({{"offer", a}, {"wheel", b}})))
                          .Bytes();
    auto bundle = AssetBundle::LoadFromMemory(good, "good");
    ASSERT_TRUE(bundle);
    const auto manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"offer", "wheel"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("wheel"), b);
    // An unlisted name is no error; it gives the zero hash, which callers can test with IsZero.
    EXPECT_TRUE(manifest->GetAssetBundleHash("other").IsZero());
    // The bundle must be gone before the last check of this test, which expects that no bundle is
    // loaded.
    bundle->Unload(true);

    const std::string hash = a.ToString();
    // Each record has one fault: no list, an object in place of the list, an entry without a hash,
    // a hash too short, an empty name, and a name listed twice.
    for (const char* record : {R"({"type": "AssetBundleManifest"})", R"({"type": "AssetBundleManifest", "bundles": {}})",
                               R"({"type": "AssetBundleManifest", "bundles": [{"name": "x"}]})",
                               R"({"type": "AssetBundleManifest", "bundles": [{"name": "x", "hash": "12"}]})",
                               R"({"type": "AssetBundleManifest", "bundles": [{"name": "", "hash": "HASH"}]})",
                               R"({"type": "AssetBundleManifest", "bundles": [{"name": "x", "hash": "HASH"}, {"name": "x", "hash": "HASH"}]})"}) {
        std::string text = record;
        // Puts a well-formed hash in place of the marker, so that the name is the only thing wrong
        // in the last two records. The loop ends because a hash is written in small digits and
        // cannot contain the marker.
        for (auto at = text.find("HASH"); at != std::string::npos; at = text.find("HASH")) text.replace(at, 4, hash);
        EXPECT_FALSE(AssetBundle::LoadFromMemory(BundleWriter("bad.manifest").Record("AssetBundleManifest", Json::parse(text)).Bytes(), "bad"))
            << text;
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

struct AssetBundleCacheTest : ::testing::Test {
    ScopedLogCapture log;
    TemporaryFolder folder{"bundle-cache"};
    // Members are built in the order they are declared: the cache needs the folder's path, and the
    // hash below needs the bytes.
    AssetBundleCache cache{folder.path / "AssetBundleCache"};
    std::vector<std::uint8_t> bytes = BytesOf("bundle bytes");
    Hash128 hash = Hash128::Of(bytes);
};

TEST_F(AssetBundleCacheTest, StoresAndLoadsByNameAndHash) {
    EXPECT_FALSE(cache.IsCached("offer", hash));
    ASSERT_TRUE(cache.Store("offer", hash, bytes));
    EXPECT_TRUE(cache.IsCached("offer", hash));
    EXPECT_EQ(cache.Load("offer", hash), bytes);
    // Fixes the layout on disk, a folder for the name and in it a file called by the hash; the
    // damage test below writes to that same path.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path / "AssetBundleCache" / "offer" / hash.ToString()));
    // Another hash or name is another entry.
    EXPECT_FALSE(cache.IsCached("offer", Hash128::Of(std::string_view("other"))));
    EXPECT_FALSE(cache.Load("wheel", hash));
}

TEST_F(AssetBundleCacheTest, RefusesBytesThatDoNotHashToTheirKey) {
    // The text is one letter short of the bytes the hash was made from.
    EXPECT_FALSE(cache.Store("offer", hash, BytesOf("bundle byte")));
    EXPECT_FALSE(cache.IsCached("offer", hash));
    // The zero hash is refused as a key even with intact bytes.
    EXPECT_FALSE(cache.Store("offer", Hash128{}, bytes));
}

TEST_F(AssetBundleCacheTest, ServesNoEntryWhoseFileWasDamaged) {
    ASSERT_TRUE(cache.Store("offer", hash, bytes));
    // Overwrites the stored file with its first six bytes. The name and hash still lead to a file,
    // so only a check of the content on loading can reject it.
    std::ofstream(folder.path / "AssetBundleCache" / "offer" / hash.ToString(), std::ios::binary | std::ios::trunc) << "bundle";
    EXPECT_FALSE(cache.Load("offer", hash));
}

TEST_F(AssetBundleCacheTest, NamesThatCouldLeaveTheFolderNameNoEntry) {
    // A name becomes a folder on disk, so separators, dots that lead upwards, blanks and control
    // characters are refused. "a..b" is refused too, although it would stay inside the cache
    // folder.
    for (const char* name : {"", ".", "..", "../offer", "a..b", "a/b", "a\\b", "a b", "name\n", "/abs"}) {
        EXPECT_FALSE(AssetBundleCache::IsValidName(name)) << name;
        EXPECT_FALSE(cache.Store(name, hash, bytes)) << name;
        EXPECT_FALSE(cache.IsCached(name, hash)) << name;
    }
    for (const char* name : {"offer", "Creative_01.v2", "a-b"}) EXPECT_TRUE(AssetBundleCache::IsValidName(name)) << name;
    EXPECT_FALSE(AssetBundleCache::IsValidName(std::string(129, 'a')));
    // This is where "../offer" would have landed, one level above the cache folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "offer"));
}

TEST_F(AssetBundleCacheTest, ClearsAllOrTheOtherVersionsOfANameAndCountsItsBytes) {
    const auto other = BytesOf("other bundle bytes");
    ASSERT_TRUE(cache.Store("offer", hash, bytes));
    ASSERT_TRUE(cache.Store("offer", Hash128::Of(other), other));
    ASSERT_TRUE(cache.Store("wheel", hash, bytes));
    // Equal bytes under two names count twice: 12 + 12 + 18 = 42 bytes. After the two clearing
    // calls only the 12 bytes of "wheel" are left.
    EXPECT_EQ(cache.SizeBytes(), 2 * bytes.size() + other.size());
    EXPECT_TRUE(cache.ClearOtherCachedVersions("offer", hash));
    EXPECT_TRUE(cache.IsCached("offer", hash));
    EXPECT_FALSE(cache.IsCached("offer", Hash128::Of(other)));
    EXPECT_TRUE(cache.ClearAllCachedVersions("offer"));
    EXPECT_FALSE(cache.IsCached("offer", hash));
    EXPECT_TRUE(cache.IsCached("wheel", hash)) << "another name keeps its versions";
    EXPECT_EQ(cache.SizeBytes(), bytes.size());
    // As folders, "." would be the whole cache and ".." its parent, so clearing them must be
    // refused before anything is deleted.
    for (const char* name : {".", "..", ""}) EXPECT_FALSE(cache.ClearAllCachedVersions(name)) << name;
    EXPECT_TRUE(cache.IsCached("wheel", hash)) << "a refused name clears nothing";
}

TEST_F(AssetBundleCacheTest, AFileOfAnotherCrcLoadsNoBundle) {
    const auto file = BundleWriter("crc").Template("Root", Json{{"name", "r"}}).Bytes();
    const auto path = folder.path / "crc.bundle";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read back.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    const std::uint32_t crc = Crypto::Crc32(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    // Flipping the lowest bit gives a checksum that is certain to differ. The refused load must
    // not leave the bundle's name taken, since the next line loads the same file.
    EXPECT_FALSE(AssetBundle::LoadFromFile(path, crc ^ 1u));
    const auto bundle = AssetBundle::LoadFromFile(path, crc);
    ASSERT_TRUE(bundle);
    bundle->Unload(true);
    EXPECT_EQ(Crypto::Crc32("123456789"), 0xCBF43926u) << "the standard check value";
}

} // namespace
} // namespace Engine::Testing
