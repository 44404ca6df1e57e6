/*
 * Pins how a URL becomes a file name in the "FileDownloader" cache folder, and how files kept
 * there under two other names are renamed to the current one. The name functions of CacheNames are
 * pure text and are called directly, while the fixture's CachePath goes through the downloader,
 * whose path computation also moves files on disk. Expected paths are built from HashName, so the
 * literal digest in the first test anchors all the others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "tests/packages/platform/Downloader/DownloaderTest.h"

namespace SolVendar::Testing {
namespace {

namespace fs = std::filesystem;

TEST(CacheNames, TheHashIsTheUpperCaseSha256OfTheWholeUrlText) {
    EXPECT_EQ(CacheNames::HashName("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // The query is part of the hashed text, so two versions of one address get two cache entries.
    EXPECT_NE(CacheNames::HashName("https://h/a?v=1"), CacheNames::HashName("https://h/a?v=2"));
}

struct NameCase {
    const char* url;
    const char* suffix; // after the hash name
};

TEST_F(DownloaderTest, ACacheNameIsTheHashAndTheExtensionOfTheUrlPath) {
    const std::vector<NameCase> cases = {
        {"https://files.example/a/pack.json?v=3", ".json"},
        {"https://files.example/a/pack", ""},
        {"https://files.example/a/pack?v=1.2", "."}, // a dot only in the query
        {"https://files.example/a/pack.json.gz", ".gz"},
        {"https://files.example/a/pack.json#part", ".json"},
        {"https://files.example/v1.2/pack", ""},         // a dot only in a folder
        {"https://files.example/a/image%2Epng?x=y.z", ".png"}, // the path is unescaped
        {"resources://Chapters", ""},
    };
    // A dot in the query is enough to add a bare ".", although the path has no extension; a dot in
    // a folder adds nothing.
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.url);
        const fs::path expected = data.path / "FileDownloader" / (CacheNames::HashName(c.url) + c.suffix);
        EXPECT_EQ(CachePath(c.url), expected.string());
    }
}

TEST_F(DownloaderTest, AUrlWithAnExtensionThatIsNoAbsoluteUriRaises) {
    // Each text ends in an extension, which is what makes the URL get parsed: relative, rooted,
    // without a host, with a scheme starting with a digit, and with a raw tab.
    for (const char* url : {"pack.json", "/a/pack.json", "http:///pack.json", "1http://h/pack.json", "https://h/a\tb.json"}) {
        SCOPED_TRACE(url);
        EXPECT_THROW(CachePath(url), Engine::FormatError);
    }
    EXPECT_NO_THROW(CachePath("pack")); // no extension: no URI needed
}

struct MigrationCase {
    const char* name;
    const char* url;
    bool newFileExists;
    const char* movedFrom; // "legacy", "plain" or "" (nothing moves)
};

TEST_F(DownloaderTest, ALegacyNamedFileMovesToTheHashNameUnlessOneIsThere) {
    const std::vector<MigrationCase> cases = {
        {"legacy to the name with extension", "https://files.example/a/pack.json?v=3", false, "legacy"},
        {"legacy to the plain name", "https://files.example/a/pack", false, "legacy"},
        {"plain to the name with extension", "https://files.example/b/pack.json", false, "plain"},
        {"kept when the new name exists", "https://files.example/c/pack.json", true, ""},
    };
    const fs::path folder = data.path / "FileDownloader";
    fs::create_directories(folder);
    for (const MigrationCase& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        const fs::path target = folder / CacheNames::FileName(c.url);
        const fs::path plain = folder / CacheNames::HashName(c.url);
        const fs::path legacy = folder / CacheNames::LegacyFileName(c.url);
        // An empty movedFrom also selects the legacy name, so the last case has an old and a new
        // file side by side and can show that neither is touched.
        const fs::path source = std::string(c.movedFrom) == "plain" ? plain : legacy;
        WriteAll(source, "old");
        if (c.newFileExists) WriteAll(target, "new");
        Logger::SetLogLevel(LogLevel::Info);

        // Computing the path is what moves the file, so the checks of both files must come after
        // this call.
        EXPECT_EQ(CachePath(c.url), target.string());
        if (std::string(c.movedFrom).empty()) {
            EXPECT_EQ(ReadAll(target), "new");
            EXPECT_TRUE(fs::exists(source));
        } else {
            EXPECT_EQ(ReadAll(target), "old");
            EXPECT_FALSE(fs::exists(source));
            const std::string line = "[FD] File migrated \nfrom: " + source.string() + " \nto: " + target.string();
            EXPECT_TRUE(log->Contains(line)) << line;
        }
    }
    // Colon, slashes, dots and question mark became underscores, then everything from the last dot
    // of the whole URL was appended, query included: ".json?v=3".
    EXPECT_EQ(CacheNames::LegacyFileName("https://files.example/a/pack.json?v=3"),
              "https___files_example_a_pack_json_v=3.json?v=3");
}

} // namespace
} // namespace SolVendar::Testing
