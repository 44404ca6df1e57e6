/*
 * Tests the fake live-ops server from three sides: over HTTP with hand-made requests, through the
 * live-ops package's own HTTP client, and as a separate program. A world, given as JSON, decides
 * what the routes answer; loading one checks it, resolves its time marks and either replaces the
 * old world or throws and leaves it in place. Requests are checked for their form before they are
 * answered, and the attributes and triggers they carry are kept per install id for the tests to
 * read. Paths listed as hostile step in front of all this and give broken, cut, huge or no
 * answers.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Render/PixelImage.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "tests/engine/Storage/TemporaryFolder.h"
#include "tests/tools/fakes/FakesTest.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace Fakes::Testing {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// The server's own sample of a well-formed body. The tests start from it and change one thing, so
// a refusal can be traced to that change.
Json RequestBody(const std::string& installId = "install-1") { return FakeLiveOpsServer::RequestBody(installId); }

struct FakeLiveOpsServerTest : ::testing::Test {
    FakeLiveOpsServerTest() { server.Start(); }
    Engine::WebResponse Call(const std::string& path, const Json& body) { return Post(client, server.BaseUrl() + path, body.dump()); }
    // For calls that should succeed. Parsing runs without exceptions: a body that is not JSON
    // gives a discarded value, and the text printed on a wrong status helps to find the reason.
    Json Answer(const std::string& path, const Json& body) {
        const auto response = Call(path, body);
        EXPECT_EQ(response.responseCode, 200) << path << " " << response.body;
        return Json::parse(response.body, nullptr, false);
    }

    // Keep the client after the server: members are destroyed in reverse, and a server waits at
    // its end for the kept-alive connections of a client that still lives.
    FakeLiveOpsServer server;
    Engine::WebClient client;
};

TEST_F(FakeLiveOpsServerTest, ABodyNotOfTheServicesFormIsRefused) {
    // The defaults describe a normal call to the init route, so a row names only what differs from
    // it.
    struct Case {
        const char* name;
        Json body;
        bool contentType = true;
        const char* path = "/api/v2/init";
    };
    Json noIdfv = RequestBody();
    noIdfv.erase("idfv");
    Json other = RequestBody();
    other["platform"] = "other";
    Json emptyInstall = RequestBody("");
    const Json valid = RequestBody();
    // Ordered JSON keeps its members as they were inserted, so this body has the same members and
    // values as the valid one and differs only in their order: install_id, app_id, then the rest.
    Json swapped = Json::object();
    for (const char* key : {"install_id", "app_id"}) swapped[key] = valid[key];
    for (const auto& [key, value] : valid.items())
        if (!swapped.contains(key)) swapped[key] = value;
    Json badTrigger = RequestBody();
    // The trigger has its key but no arguments member.
    badTrigger["triggers"] = Json::array({Json{{"key", 3}}});
    const std::vector<Case> cases{{"no idfv", noIdfv},
                                  {"platform other", other},
                                  {"no Content-Type", RequestBody(), false},
                                  {"empty install id", emptyInstall},
                                  {"keys out of order", swapped},
                                  {"a trigger without arguments", badTrigger, true, "/api/v1/campaigns"},
                                  {"open chests without chests", RequestBody(), true, "/api/v2/events/open_chests"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built by hand and not through Call, so that one case can go out without a Content-Type.
        Engine::WebRequest request{"POST", server.BaseUrl() + c.path, {}, c.body.dump(), {}};
        if (c.contentType) request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
        const auto response = Fetch(client, std::move(request));
        EXPECT_EQ(response.responseCode, 400);
        // On a discarded value contains gives false, so an answer that is not JSON fails here
        // without an exception.
        EXPECT_TRUE(Json::parse(response.body, nullptr, false).contains("error")) << response.body;
    }
    // The unchanged body passes, which shows that the refusals above came from the changes and not
    // from the sample.
    EXPECT_EQ(Call("/api/v2/init", RequestBody()).responseCode, 200);
    EXPECT_EQ(server.InstallIds(), std::vector<std::string>{"install-1"}) << "refused bodies are not kept";
}

TEST_F(FakeLiveOpsServerTest, TheRoutesAnswerFromTheWorld) {
    server.LoadWorld(Json::parse(R"({
        "events": [{"event_id": 1, "type_key": "race_stages", "parameters": {"payload": {"version": 4}}}],
        "catalog": {"items": [{"id": "coins"}]},
        "piggy_bank": {"id": 9},
        "triggers": {"creative_load": {"creatives": [{"id": 1}], "lasting_creatives": [{"id": 2}]},
                     "level_win": {"creatives": [{"id": 3}]}}
    })"));
    // Set apart from the world, yet the init answer has to carry it in its debug member.
    server.SetBaseHostOverride("http://127.0.0.1:1");
    const Json init = Answer("/api/v2/init", RequestBody());
    EXPECT_EQ(init["events"][0]["parameters"]["payload"]["version"], 4);
    EXPECT_EQ(init["debug"]["base_host_override"], "http://127.0.0.1:1");
    EXPECT_EQ(init["catalog"]["items"][0]["id"], "coins");
    EXPECT_EQ(Answer("/api/v2/events/current", RequestBody())["events"].size(), 1u);
    EXPECT_EQ(Answer("/api/v1/piggy_banks/current", RequestBody())["piggy_bank"]["id"], 9);
    // The catalog's own route and the init answer have to give the same catalog.
    EXPECT_EQ(Answer("/api/v1/catalog", RequestBody())["catalog"], init["catalog"]);

    // Creatives are joined in the order of the request's triggers and not in that of the world:
    // level_win brings 3, the unknown key brings nothing and is no error, creative_load brings 1.
    Json campaigns = RequestBody();
    campaigns["triggers"] = Json::array({Json{{"key", "level_win"}, {"arguments", Json::object()}},
                                         Json{{"key", "unknown"}, {"arguments", Json::object()}},
                                         Json{{"key", "creative_load"}, {"arguments", Json::object()}}});
    EXPECT_EQ(Answer("/api/v1/campaigns", campaigns).dump(), R"({"creatives":[{"id":3},{"id":1}],"lasting_creatives":[{"id":2}]})");
    // level_win has no lasting creatives, and then the member is left out and not sent as an empty
    // list. The creatives member stays even when it is empty, as the next call shows.
    campaigns["triggers"] = Json::array({Json{{"key", "level_win"}, {"arguments", Json::object()}}});
    EXPECT_EQ(Answer("/api/v1/campaigns", campaigns).dump(), R"({"creatives":[{"id":3}]})");
    EXPECT_EQ(Answer("/api/v1/campaigns", RequestBody()).dump(), R"({"creatives":[]})");
}

TEST_F(FakeLiveOpsServerTest, AChestOpensOnce) {
    Json body = RequestBody();
    body["chests"] = Json::array({Json{{"chest_jwt", "jwt-a"}, {"earned_at", 1}}});
    EXPECT_EQ(Call("/api/v2/events/open_chests", body).responseCode, 200);
    EXPECT_EQ(Call("/api/v2/events/open_chests", body).responseCode, 409);
    // The unopened chest stands first on purpose: a server that opened chests while still checking
    // the list would have opened jwt-b before it met jwt-a.
    body["chests"] = Json::array({Json{{"chest_jwt", "jwt-b"}, {"earned_at", 2}}, Json{{"chest_jwt", "jwt-a"}, {"earned_at", 1}}});
    EXPECT_EQ(Call("/api/v2/events/open_chests", body).responseCode, 409);
    EXPECT_EQ(server.OpenedChests(), std::vector<std::string>{"jwt-a"}) << "a refused body opens none of its chests";
}

TEST_F(FakeLiveOpsServerTest, ABadWorldNamesItsFaultAndKeepsTheOldOne) {
    // The world that has to survive all the refused ones below; the last line of the test asks for
    // it again.
    server.LoadWorld(Json{{"piggy_bank", {{"id", 1}}}});
    // The fault is a part of the message, enough to show that it points at the right member.
    struct Case {
        const char* world;
        const char* fault;
    };
    for (const Case& c : {Case{"[]", "object"}, Case{R"({"event":[]})", "\"event\""}, Case{R"({"events":{}})", "\"events\""},
                          Case{R"({"events":[1]})", "\"events\""}, Case{R"({"catalog":[]})", "\"catalog\""},
                          Case{R"({"debug":{"base_host_override":1}})", "base_host_override"},
                          Case{R"({"triggers":{"t":{"creative":[]}}})", "trigger \"t\""},
                          Case{R"({"triggers":{"t":{"creatives":{}}}})", "\"creatives\""}}) {
        SCOPED_TRACE(c.world);
        try {
            server.LoadWorld(Json::parse(c.world));
            // Reached only when the bad world was taken. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
    {
        // A valid JSON text with 100000 lists inside each other. The parser accepts it, so the
        // refusal has to come from the server's own limit on depth, whose message is looked for
        // below.
        std::string deep = R"({"events":[{"x":)";
        deep.append(100000, '[').append(100000, ']').append("}]}");
        try {
            server.LoadWorld(Json::parse(deep));
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("deeper"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(Answer("/api/v1/piggy_banks/current", RequestBody())["piggy_bank"]["id"], 1);
}

// The hostile matrix: each path of the world's "hostile" answers as it says, for the routes
// and for any other path (a picture host, say), whatever the request.
TEST_F(FakeLiveOpsServerTest, HostileAnswersReplaceWhatTheirPathsServe) {
    // In the last path {n} stands for the numbers 1 to count, so this one entry serves ten
    // pictures.
    server.LoadWorld(Json::parse(R"({"hostile": {
        "/api/v1/campaigns": {"answer": "broken_json", "bytes": 4096},
        "/api/v2/events/current": {"answer": "html", "status": 502, "bytes": 300},
        "/api/v2/init": {"answer": "empty_object"},
        "/api/v1/catalog": {"answer": "body", "status": 500, "body": "down"},
        "/api/v1/piggy_banks/current": {"answer": "cut", "bytes": 1000},
        "/pictures/big-{n}.png": {"answer": "picture", "width": 4096, "height": 4096, "count": 10}}})"));
    const Json body = RequestBody();
    const auto broken = Call("/api/v1/campaigns", body);
    EXPECT_EQ(broken.responseCode, 200);
    // The broken text has exactly the length asked for and comes with status 200, so a client can
    // notice it only by parsing.
    EXPECT_EQ(broken.body.size(), 4096u);
    EXPECT_TRUE(Json::parse(broken.body, nullptr, false).is_discarded());
    const auto html = Call("/api/v2/events/current", body);
    EXPECT_EQ(html.responseCode, 502);
    EXPECT_EQ(html.body.size(), 300u);
    EXPECT_TRUE(html.body.starts_with("<html>"));
    // An empty object would get 400 from the normal route.
    EXPECT_EQ(Call("/api/v2/init", Json::object()).body, "{}") << "before the request is checked";
    const auto down = Call("/api/v1/catalog", body);
    EXPECT_EQ(down.responseCode, 500);
    EXPECT_EQ(down.body, "down");
    // The connection ends before the whole body has come, which the client reports as a failed
    // connection and not as a short answer.
    EXPECT_EQ(Call("/api/v1/piggy_banks/current", body).result, Engine::WebResult::ConnectionError);

    // Both ends of the range are tried, 1 and 10; number 11 below has to be unknown.
    for (const char* path : {"/pictures/big-1.png", "/pictures/big-10.png"}) {
        Engine::WebRequest request;
        request.url = server.BaseUrl() + path;
        const auto picture = Fetch(client, std::move(request));
        EXPECT_EQ(picture.responseCode, 200) << path;
        // At four bytes a pixel, 4096 by 4096 unpacks to 64 MiB, while less than 256 KiB is sent.
        // Only the size is read here, so the test does not need that memory.
        EXPECT_LT(picture.body.size(), 256u * 1024u) << "small on the wire";
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(picture.body.data()), picture.body.size());
        const auto size = Engine::ImageCodec::ReadSize(bytes);
        // Has to stop the test when there is no size, since the next lines read through it.
        ASSERT_TRUE(size) << path;
        EXPECT_EQ(size->width, 4096);
        EXPECT_EQ(size->height, 4096);
    }
    Engine::WebRequest missing;
    missing.url = server.BaseUrl() + "/pictures/big-11.png";
    EXPECT_EQ(Fetch(client, std::move(missing)).responseCode, 404);
    EXPECT_TRUE(server.Triggers("install-1").empty()) << "hostile answers keep nothing";
}

TEST_F(FakeLiveOpsServerTest, AHostileAnswerThatNeverComesHoldsTheRequest) {
    server.LoadWorld(Json::parse(R"({"hostile": {"/api/v2/init": {"answer": "never"}}})"));
    Engine::WebRequest request;
    request.method = "POST";
    request.url = server.BaseUrl() + "/api/v2/init";
    request.body = RequestBody().dump();
    // The server will not end this request, so the client's own limit has to; without it the test
    // would depend on the client's default.
    request.limits.totalTimeout = 300ms;
    const auto response = Fetch(client, std::move(request));
    EXPECT_EQ(response.result, Engine::WebResult::ConnectionError);
    // Shows that the request did arrive and was held, as a failed connect would give the same
    // result.
    EXPECT_EQ(server.Http().Count("/api/v2/init"), 1u);
}

TEST(FakeLiveOpsServerWorld, ABadHostileEntryNamesItsPathAndFault) {
    FakeLiveOpsServer server;
    // A hostile member of the world and the words its refusal has to contain.
    struct Case {
        const char* hostile;
        const char* fault;
    };
    // Each entry breaks one rule: the member is not an object, a path lacks its leading slash, the
    // kind of answer is unknown, a size is negative, a side is too long, a count comes without {n}
    // in the path, a member is unknown.
    for (const Case& c : {Case{"[]", "object of paths"}, Case{R"({"x": {"answer": "never"}})", "starts with"},
                          Case{R"({"/a": {"answer": "loud"}})", "unknown answer \"loud\""},
                          Case{R"({"/a": {"answer": "cut", "bytes": -1}})", "\"bytes\""},
                          Case{R"({"/a": {"answer": "picture", "width": 100000}})", "\"width\""},
                          Case{R"({"/a": {"answer": "never", "count": 2}})", "needs \"{n}\""},
                          Case{R"({"/a": {"answer": "never", "delay": 2}})", "unknown member \"delay\""}}) {
        SCOPED_TRACE(c.hostile);
        try {
            server.LoadWorld(Json{{"hostile", Json::parse(c.hostile)}});
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
}

TEST(FakeLiveOpsServerWorld, FilesBaseReplacesItsMarkInEveryText) {
    // The mark is replaced wherever it stands in a text and as often as it occurs, so
    // "x{files}{files}" gets the address twice. Nested lists are walked too, and the number stays
    // a number.
    const Json world = FakeLiveOpsServer::WithFilesBase(
        Json::parse(R"({"events":[{"pictures":["{files}/a.png", "x{files}{files}"]}], "n": 1})"), "http://127.0.0.1:9");
    EXPECT_EQ(world.dump(), R"({"events":[{"pictures":["http://127.0.0.1:9/a.png","xhttp://127.0.0.1:9http://127.0.0.1:9"]}],"n":1})");
}

// A time mark is an object whose only member is "now_plus_seconds"; anything else is left as
// it is, and a mark that is not a whole number of seconds in range names itself.
TEST(FakeLiveOpsServerWorld, TimeMarksStandForUnixSecondsFromNow) {
    // The time is passed in, so the results are fixed: 1700000000 - 86400 = 1699913600 and
    // 1700000000 + 3600 = 1700003600. An offset of 0 gives the time itself, and a mark is found
    // inside a list as well.
    const Json world = FakeLiveOpsServer::WithTimesFrom(Json::parse(R"({"events":[{"start_at":{"now_plus_seconds":-86400},
        "end_at":{"now_plus_seconds":3600}, "at":[{"now_plus_seconds":0}],
        "kept":{"now_plus_seconds":5,"other":1}, "text":"now_plus_seconds"}]})"),
                                                        1'700'000'000);
    EXPECT_EQ(world.dump(), R"({"events":[{"start_at":1699913600,"end_at":1700003600,"at":[1700000000],)"
                            R"("kept":{"now_plus_seconds":5,"other":1},"text":"now_plus_seconds"}]})");

    // A fraction, a text, null, a number too large in either direction, and the largest unsigned
    // 64-bit value. That last one would turn into -1 if it were read as signed, and so pass for a
    // good offset.
    for (const char* bad : {R"({"now_plus_seconds":1.5})", R"({"now_plus_seconds":"3600"})", R"({"now_plus_seconds":null})",
                            R"({"now_plus_seconds":4000000000000})", R"({"now_plus_seconds":-4000000000000})",
                            R"({"now_plus_seconds":18446744073709551615})"}) {
        SCOPED_TRACE(bad);
        FakeLiveOpsServer server;
        try {
            // The mark sits inside an event, so it is the loading of a world that has to find and
            // refuse it.
            server.LoadWorld(Json{{"events", Json::array({Json{{"start_at", Json::parse(bad)}}})}});
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("\"now_plus_seconds\""), std::string::npos) << error.what();
        }
    }
}

TEST_F(FakeLiveOpsServerTest, ALoadedWorldsTimeMarksTakeTheTimeOfTheLoad) {
    const auto unixNow = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    // The clock is read on both sides of the load, so the time the server took lies between the
    // two: start_at has to fall from before - 60 to after - 60, however slow the machine is.
    const auto before = unixNow();
    server.LoadWorld(Json::parse(R"({"events":[{"event_id":1,"start_at":{"now_plus_seconds":-60},"end_at":{"now_plus_seconds":60}}]})"));
    const auto after = unixNow();
    const Json event = Answer("/api/v2/events/current", RequestBody())["events"][0];
    // Stops here if the mark was left as an object, since reading it as a number would throw.
    ASSERT_TRUE(event["start_at"].is_number_integer()) << event.dump();
    EXPECT_GE(event["start_at"].get<std::int64_t>(), before - 60);
    EXPECT_LE(event["start_at"].get<std::int64_t>(), after - 60);
    // Exact, because both marks of one world count from the same moment: 60 - (-60) = 120.
    EXPECT_EQ(event["end_at"].get<std::int64_t>() - event["start_at"].get<std::int64_t>(), 120);
    EXPECT_EQ(Answer("/api/v2/init", RequestBody())["events"][0], event) << "resolved once, at the load";
}

TEST_F(FakeLiveOpsServerTest, WhatTheRealClientSendsIsKeptPerInstall) {
    // Continuations of the client's tasks are queued for the main thread, and this test plays that
    // thread: it has to drain the queue itself.
    Engine::ScopedMainThreadDispatcher dispatcher;
    SolVendar::LiveOpsSdk::EngineHttpClient http(client, server.BaseUrl(), std::make_shared<QuietLogger>());
    // Sends one request and waits for it, so the requests reach the server in the order written
    // below.
    const auto send = [&](const std::string& path, Json request) {
        auto task = http.SendAsync<Json, Json, SolVendar::LiveOpsSdk::ErrorResponse>(path, SolVendar::LiveOpsSdk::HttpMethod::Post,
                                                                                   std::move(request));
        const auto end = std::chrono::steady_clock::now() + 10s;
        // Every part of the loop is needed: Wait lets the network make progress, Poll hands
        // finished responses on, and Drain runs what they queued. Without them the task would not
        // complete, and the deadline turns that into a failure and not a hang.
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            client.Wait(2ms);
            client.Poll();
            dispatcher.Drain();
        }
        // Leaves only the lambda and not the test, but it does keep Result from being asked of an
        // unfinished task.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.Result().IsSuccessful()) << path;
    };
    // The form in which an attribute is sent; the server is expected to keep it as a plain pair of
    // key and value.
    const auto attribute = [](const char* key, Engine::Json value) {
        return Engine::Json{{"key", key}, {"arguments", {{"value", std::move(value)}}}};
    };
    const auto trigger = [](const char* key, Engine::Json arguments) { return Engine::Json{{"key", key}, {"arguments", std::move(arguments)}}; };

    Json a = RequestBody("install-a");
    a["attributes"] = Json::array({attribute("current_level", 3), attribute("session_count", 1)});
    send("/api/v2/init", a);
    // Leaves out session_count. The server has to merge attributes by key: current_level goes from
    // 3 to 4, while session_count keeps the 1 from the init call.
    a["attributes"] = Json::array({attribute("current_level", 4)});
    a["triggers"] = Json::array({trigger("creative_load", Json::object()), trigger("level_win", {{"level", 4}})});
    send("/api/v1/campaigns", a);
    // The same key as before with other arguments. Triggers are a log and not a map, so it is
    // added as a third entry and replaces nothing.
    a["triggers"] = Json::array({trigger("creative_load", {{"n", 2}})});
    send("/api/v1/campaigns", a);
    Json b = RequestBody("install-b");
    // The same attribute key as for the first install but another value, which shows that the two
    // do not mix.
    b["attributes"] = Json::array({attribute("session_count", 7)});
    b["triggers"] = Json::array({trigger("level_win", {{"level", 1}})});
    send("/api/v1/campaigns", b);

    EXPECT_EQ(server.InstallIds(), (std::vector<std::string>{"install-a", "install-b"}));
    EXPECT_EQ(server.Attributes("install-a").dump(), R"({"current_level":4,"session_count":1})");
    EXPECT_EQ(server.Attributes("install-b").dump(), R"({"session_count":7})");
    std::vector<std::string> triggersOfA;
    for (const Json& t : server.Triggers("install-a")) triggersOfA.push_back(t.dump());
    EXPECT_EQ(triggersOfA, (std::vector<std::string>{R"({"key":"creative_load","arguments":{}})", R"({"key":"level_win","arguments":{"level":4}})",
                                                     R"({"key":"creative_load","arguments":{"n":2}})"}));
    EXPECT_EQ(server.Triggers("install-b").size(), 1u);
    // An install that was never seen gives an empty list and no error.
    EXPECT_TRUE(server.Triggers("install-c").empty());
}

// The program as a child process: its first line is the base URL, it answers the world it
// was given, and a line "quit" ends it.
TEST(FakeLiveOpsServerProgram, ServesAWorldFileUntilQuit) {
    // The world and the picture are written in full before the program starts, as each stream
    // closes at the end of its statement.
    Engine::Testing::TemporaryFolder folder{"fake-liveops"};
    std::filesystem::create_directories(folder.path / "files");
    std::ofstream(folder.path / "files" / "pic.png") << "PNG-BYTES";
    std::ofstream(folder.path / "world.json") << R"({"events":[{"event_id":5,"picture":"{files}/pic.png"}]})";

    // Two pipes, each with its reading end at 0 and its writing end at 1: the test writes to the
    // child's standard input and reads from its standard output.
    int input[2];
    int output[2];
    ASSERT_EQ(::pipe(input), 0);
    ASSERT_EQ(::pipe(output), 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These actions run in the child before the program starts: its ends of the pipes become
    // descriptors 0 and 1.
    posix_spawn_file_actions_adddup2(&files, input[0], 0);
    posix_spawn_file_actions_adddup2(&files, output[1], 1);
    // The child must not keep the test's ends. With a copy of the writing end of its own input it
    // would never see that input end.
    posix_spawn_file_actions_addclose(&files, input[1]);
    posix_spawn_file_actions_addclose(&files, output[0]);
    // The argument list below points into these two strings, so they have to live until the spawn
    // call is done.
    const std::string world = (folder.path / "world.json").string();
    const std::string served = (folder.path / "files").string();
    // The call wants pointers to non-const characters, hence the casts, and a null pointer marks
    // the end of the list.
    std::vector<char*> argv{const_cast<char*>(FAKE_LIVEOPS_SERVER), const_cast<char*>(world.c_str()), const_cast<char*>("--files"),
                            const_cast<char*>(served.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    // The child has its own copies by now. The test closes its copy of the output's writing end so
    // that a read reports the end once the child is gone, and it does so before the check below
    // can leave the test.
    posix_spawn_file_actions_destroy(&files);
    ::close(input[0]);
    ::close(output[1]);
    ASSERT_EQ(spawned, 0);

    std::string line;
    // One read may bring only part of the line, so pieces are gathered until a line break shows
    // up. Each poll waits 100 ms at most, which lets the loop look at the deadline even when the
    // child stays silent.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd ready{output[0], POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        // Zero means that the child closed its output, for example by ending early; the check of
        // the address then fails with what was read so far.
        if (got <= 0) break;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string url = line.substr(0, line.find('\n'));
    EXPECT_TRUE(url.starts_with("http://127.0.0.1:")) << line;

    {
        // Gone before "quit": a server waits for the kept-alive connections of a live client.
        Engine::WebClient client;
        const auto init = Post(client, url + "/api/v2/init", RequestBody().dump());
        EXPECT_EQ(init.responseCode, 200);
        const Json answer = Json::parse(init.body, nullptr, false);
        EXPECT_TRUE(answer.is_object()) << init.body;
        // Looking up a member by name in a value that is not an object would throw, and the child
        // would then be left running.
        if (answer.is_object()) {
            EXPECT_EQ(answer["events"][0]["event_id"], 5);
            const std::string picture = answer["events"][0].value("picture", std::string());
            EXPECT_TRUE(picture.starts_with("http://127.0.0.1:")) << picture;
            // The picture's address took the place of {files} in the world, so fetching it shows
            // that the program also serves the folder given with --files.
            EXPECT_EQ(Fetch(client, Engine::WebRequest{"GET", picture, {}, {}, {}}).body, "PNG-BYTES");
        }
    }

    ASSERT_EQ(::write(input[1], "quit\n", 5), 5);
    int status = -1;
    pid_t waited = 0;
    // With WNOHANG the call returns 0 while the child still runs, so this looks up to 100 times
    // with 50 ms between, about 5 seconds in all.
    for (int i = 0; i < 100 && waited == 0; ++i) {
        waited = ::waitpid(pid, &status, WNOHANG);
        if (waited == 0) ::usleep(50'000);
    }
    // Still running: the child is killed, and then waited for without a limit so that it does not
    // stay behind as a zombie.
    if (waited == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ADD_FAILURE() << "the program did not stop on quit";
    } else {
        // The exit status below has a meaning only if the program ended by itself and not through
        // a signal.
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    ::close(input[1]);
    ::close(output[0]);
}

} // namespace
} // namespace Fakes::Testing
