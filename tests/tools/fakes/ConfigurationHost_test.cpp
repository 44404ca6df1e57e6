/*
 * Runs the configuration host on a temporary folder and asks it over HTTP for published, scripted,
 * cut and missing paths, then reads the init-call answer that points a client at them. Each test
 * gets a folder and a started host of its own, so the request counts begin at zero.
 */
#include <system_error>
#include <cerrno>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/tools/fakes/FakesTest.h"
#include "tools/fakes/fileserver/ConfigurationHost.h"

namespace Fakes::Testing {
namespace {

using namespace std::chrono_literals;

struct ConfigurationHostTest : ::testing::Test {
    ConfigurationHostTest() {
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "config-host-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        root = pattern;
        host.emplace(root);
        host->Start();
    }
    ~ConfigurationHostTest() override {
        // The host goes before the folder it was given. The removal takes an error code because a
        // destructor must not throw.
        host.reset();
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    Engine::WebResponse Send(const char* method, const std::string& path) {
        return Fetch(client, {method, host->Url(path), {}, {}, {}});
    }

    std::filesystem::path root;
    // Optional because the folder's name is known only inside the constructor's body.
    std::optional<ConfigurationHost> host;
    Engine::WebClient client;
};

TEST_F(ConfigurationHostTest, ServesPublishedFilesScriptsPathsAndCountsRequests) {
    host->Publish("/c/game.json", R"({"ScorePerChip": 7})");
    host->Publish("/c/cut.json", "0123456789");
    host->Respond("/c/gone.json", 500, "oops");
    host->CutShort("/c/cut.json", 4);

    EXPECT_EQ(Send("GET", "/c/game.json").body, R"({"ScorePerChip": 7})");
    const Engine::WebResponse head = Send("HEAD", "/c/game.json");
    EXPECT_EQ(head.responseCode, 200);
    EXPECT_TRUE(head.body.empty());
    // The length of the JSON text above, told although a HEAD answer has no body.
    EXPECT_EQ(head.Header("X-File-Length"), "19");
    EXPECT_EQ(Send("GET", "/c/gone.json").responseCode, 500);
    EXPECT_EQ(Send("GET", "/c/missing.json").responseCode, 404);
    // Only 4 of the 10 bytes arrive, which must not pass for a short but good answer.
    EXPECT_NE(Send("GET", "/c/cut.json").result, Engine::WebResult::Success);
    // One GET and one HEAD: both count.
    EXPECT_EQ(host->Count("/c/game.json"), 2u);
    EXPECT_EQ(host->Count("/c/cut.json"), 1u);
}

TEST_F(ConfigurationHostTest, TheInitCallResponsePointsAtThePublishedPaths) {
    const auto response = nlohmann::json::parse(host->InitCallResponse({{"game_configuration", "/c/game.json"}}, R"({"debug": {"enabled": true}})"));
    EXPECT_EQ(response["configs"]["game_configuration"]["url"], host->Url("/c/game.json"));
    EXPECT_EQ(response["settings"]["debug"]["enabled"], true);
}

} // namespace
} // namespace Fakes::Testing
