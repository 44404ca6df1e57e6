/*
 * Puts files into a temporary folder through the fake file server and fetches them with the real
 * web client, then makes single paths slow, silent or redirected. The server has to hand out the
 * bytes as stored, count requests per path and refuse paths that leave its folder.
 */
#include <system_error>
#include <cerrno>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Crypto/Crypto.h"
#include "tests/tools/fakes/FakesTest.h"
#include "tools/fakes/fileserver/FakeFileServer.h"

namespace Fakes::Testing {
namespace {

using namespace std::chrono_literals;

// Owns a fresh temporary folder and removes it with all its content at the end. A failed removal
// is ignored, since a destructor must not throw.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fake-files-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path = pattern;
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

struct FakeFileServerTest : ::testing::Test {
    FakeFileServerTest() { files.Start(); }
    Engine::WebResponse Get(const std::string& path) { return Fetch(client, {"GET", files.Url(path), {}, {}, {}}); }

    // The order of these members matters: the server is built from the folder's path, and
    // destruction runs backwards, so the client goes first, then the server, then the folder.
    Folder root;
    FakeFileServer files{root.path};
    Engine::WebClient client;
};

TEST_F(FakeFileServerTest, ServesTheFilesOfItsFolderAsStoredAndCountsRequestsPerPath) {
    const std::string packed = Engine::Crypto::Compress("{\"levels\":[]}", Engine::Crypto::Compression::Gzip);
    files.Put("/packs/pack.json.gz", packed);
    files.Put("/config.json", "{}");

    const auto gz = Get("/packs/pack.json.gz");
    EXPECT_EQ(gz.responseCode, 200);
    EXPECT_EQ(gz.body, packed);
    // With a gzip Content-Encoding a client could unpack the body on its own; without one the
    // packed bytes arrive as they were put.
    EXPECT_EQ(gz.Header("Content-Encoding"), "");
    EXPECT_EQ(Get("/config.json").body, "{}");
    EXPECT_EQ(Get("/config.json").Header("Content-Type"), "application/json");

    // A file that is not there, a folder, and a doubled slash that would otherwise reach an
    // existing file.
    for (const char* path : {"/absent.json", "/packs", "/packs//pack.json.gz"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Get(path).responseCode, 404);
    }
    EXPECT_EQ(files.Read("/packs/../config.json"), std::nullopt); // clients resolve "..", the host refuses it too
    // Taken before the third request for this path below, and the direct Read above does not
    // count.
    EXPECT_EQ(files.Count("/config.json"), 2u);
    EXPECT_EQ(files.Count("/packs/pack.json.gz"), 1u);

    files.Remove("/config.json");
    EXPECT_EQ(Get("/config.json").responseCode, 404);
    EXPECT_THROW(files.Put("/../outside", "x"), std::invalid_argument);
}

TEST_F(FakeFileServerTest, ATrickledBodyArrivesWholeButSlowly) {
    files.Put("/slow.bin", std::string(1000, 's'));
    // 1000 bytes in pieces of 250 make four pieces, and four waits of 40 ms give the 160 ms below.
    // Only the lower bound is checked, so a slow machine cannot fail the test.
    files.Trickle("/slow.bin", 250, 40ms);
    const auto began = std::chrono::steady_clock::now();
    const auto response = Get("/slow.bin");
    EXPECT_EQ(response.body, std::string(1000, 's'));
    EXPECT_GE(std::chrono::steady_clock::now() - began, 160ms);
}

TEST_F(FakeFileServerTest, AHeldPathNeverAnswersAndARedirectNamesItsTarget) {
    files.Redirect("/moved", "ftp://127.0.0.1/moved");
    Engine::WebRequest request{"GET", files.Url("/moved"), {}, {}, {}};
    const auto refused = Fetch(client, request);
    EXPECT_EQ(refused.result, Engine::WebResult::ConnectionError);
    EXPECT_NE(refused.error.find("ftp://127.0.0.1/moved"), std::string::npos) << refused.error;

    files.NeverAnswer("/held");
    std::optional<Engine::WebResponse> got;
    client.Send({"GET", files.Url("/held"), {}, {}, {}}, [&](Engine::WebResponse response) { got = std::move(response); });
    // Waits until the request has reached the server; without this the silence checked next could
    // just mean that it was still on its way.
    ASSERT_TRUE(client.PollUntil([&] { return files.Count("/held") == 1; }, 10s));
    // Expected to run out after 200 ms, so its result is not looked at.
    client.PollUntil([&] { return got.has_value(); }, 200ms);
    EXPECT_FALSE(got.has_value());
    // Stopping the server ends the held request. Its callback writes to a local variable while the
    // client belongs to the fixture, so the answer has to come in before the test returns.
    files.Stop();
    ASSERT_TRUE(client.PollUntil([&] { return got.has_value(); }, 10s));
    EXPECT_EQ(got->result, Engine::WebResult::ConnectionError);
}

} // namespace
} // namespace Fakes::Testing
