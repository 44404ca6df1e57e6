#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/Bootstrap/StartupNetworkBound.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"
#include "tools/fakes/fileserver/ConfigurationHost.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

// The start-up's network waits in virtual time: whichever host never answers, the first
// activity is ready within the one 3000 ms bound and a few frames after it.
namespace Client::Runtime::Testing {
namespace {

using Json = nlohmann::ordered_json;

// Fault mended: the chapter set's download had no total bound of its own at start-up, and the
// game server's wait and the live-operations start's each had one (6 s when both hung).
TEST(StartupBoundTest, AHostThatNeverAnswersHoldsTheFirstActivityForTheBoundOnce) {
    struct Case {
        const char* name;
        bool gameServerHangs;
        bool liveOpsHangs;
        std::vector<std::string> stalledConfigs; // init-answer "configs" keys served by a stalled host
    };
    const std::vector<Case> cases = {
        {"both services never answer", true, true, {}},
        {"the live-operations init never answers", false, true, {}},
        {"the configuration hosts never answer", false, false, {"rate_us_configuration", "game_configuration", "winners_wheel"}},
        {"the chapter-set host never answers", false, false, {"chapter_set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BootFolder served;
        Fakes::ConfigurationHost host(served.path);
        host.Start();
        Json answer = Fakes::FakeGameServer::DefaultInitAnswer();
        for (const auto& key : c.stalledConfigs) {
            const std::string path = "/stalled/" + key + ".json";
            host.Stall(path);
            answer["configs"][key] = {{"url", host.Url(path)}};
        }
        Fakes::FakeGameServer server;
        server.SetInitAnswer(answer);
        if (c.gameServerHangs)
            for (const char* path : {"/api/v4/init", "/api/v4/install_init"})
                server.Http().Script("POST", path, Fakes::Answer::NeverReply());
        server.Start();
        BootWorld world(server.BaseUrl());
        world.device.reachability = Engine::NetworkReachability::LocalNetwork;
        world.liveOps->InitAnswer.never = c.liveOpsHangs;
        world.SeedProfile(3, 2);
        world.Boot();
        ASSERT_TRUE(world.Until([&] { return world.Ready(); }, 10s)) << world.Story();
        EXPECT_EQ(world.Activity(), "Lobby");
        EXPECT_GE(world.VirtualMs(), StartupNetworkBound::OnlineBound.count()) << "the wait holds the bound";
        EXPECT_LT(world.VirtualMs(), 3300) << world.Story();
        EXPECT_EQ(world.App<InitCallSucceeded>()->Value(), !c.gameServerHangs);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
