#include "game/Sources/Runtime/Activities/Cheats/General/ChapterDebugClass.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/DownloadReadyStates.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/API/Chapters/DownloadChaptersCommand.h"
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"
#include "game/Sources/Runtime/System/SDK/IGetCachedInitCallResponseCommand.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Storage/TemporaryFolder.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"
#include "tools/fakes/fileserver/ConfigurationHost.h"

namespace Client::Cheats::Testing {
namespace {

const std::string Page = "Client.Cheats.ChapterDebugClass";
constexpr const char* SetPath = "/chapters/debug_set.json";

// Two chapters: levels 0 to 11 and 12 to 22.
std::optional<Runtime::ChaptersConfiguration::Chapters> TwoChapters() {
    return Runtime::ChaptersConfiguration::Parse(
               R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":11},"2":{"LevelFrom":12,"LevelTo":22}}})")
        ->ChaptersOrder;
}

// The loopback file host, made before the game and gone after it: a host stopped while the
// game's web client still holds a connection waits for that connection to time out.
struct FileHost {
    Engine::Testing::TemporaryFolder served{"chapter-page"};
    Fakes::ConfigurationHost host{served.path};
    FileHost() { host.Start(); }
};

// The game's context with the start-up's cached init-call response naming a chapter set on the
// loopback file host.
struct ChapterPageTest : FileHost, ProgressPagesTest {
    std::shared_ptr<Runtime::ChaptersConfiguration> chapters = App<Runtime::ChaptersConfiguration>();

    ChapterPageTest() {
        host.Publish(SetPath, R"({"id":41,"levels":[],"chapters":[]})");
        Runtime::CacheInitCallResponseCommand::SetCachedResponse(std::make_shared<const SolVendar::GameServer::InitCallResponse>(
            Engine::Json::parse(host.InitCallResponse({{"chapter_set", SetPath}})).get<SolVendar::GameServer::InitCallResponse>()));
        Register<ChapterDebugClass>();
    }
    ~ChapterPageTest() override { Runtime::CacheInitCallResponseCommand::SetCachedResponse(nullptr); }
};

TEST_F(ChapterPageTest, FilesEveryItemAsDeclared) {
    EXPECT_EQ(Filed(Page), (Lines{"CHAPTER | - | DownloadAllChapters | DownloadAllChapters | Download | action"}));
}

// The player moves to the last level of the last chapter at once, and the chapter set that the
// cached response names is asked of the file host afterwards.
TEST_F(ChapterPageTest, MovesToTheLastChaptersEndAndAsksForTheChapterSet) {
    chapters->ChaptersOrder = TwoChapters();
    profile->SetCurrentLevel(3);
    const auto ready = App<Runtime::DownloadChaptersReadyState>();
    ready->SetValue(false);
    Press(Page + ".DownloadAllChapters");
    EXPECT_EQ(profile->CurrentLevel(), 22);
    EXPECT_TRUE(RunUntil([&] { return host.Count(SetPath) > 0; }, 600)) << "the chapter set was never asked for";
    // The download ends in the background (a set without levels changes no level record).
    EXPECT_TRUE(RunUntil([&] { return ready->Value(); }, 600)) << "the download never ended";
}

// A chapter map without a chapter (none at all, or empty) is logged and changes nothing.
TEST_F(ChapterPageTest, AnEmptyChapterMapIsLoggedAndChangesNothing) {
    for (const bool none : {true, false}) {
        SCOPED_TRACE(none ? "no map" : "an empty map");
        chapters->ChaptersOrder.reset();
        if (!none) chapters->ChaptersOrder.emplace();
        log->Clear();
        profile->SetCurrentLevel(3);
        Press(Page + ".DownloadAllChapters");
        EXPECT_EQ(profile->CurrentLevel(), 3);
        EXPECT_TRUE(log->Contains("ChapterDebugClass: the chapter map holds no chapter"));
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(host.Count(SetPath), 0u);
    }
}

// The cached response as a task the test completes.
class PendingCachedResponse final : public Runtime::IGetCachedInitCallResponseCommand {
public:
    Engine::TaskCompletionSource<Runtime::InitCallResponsePtr> answer;
    Runtime::InitCallResponsePtr Execute() override { return nullptr; }
    Engine::Task<Runtime::InitCallResponsePtr> ExecuteAsync() override { return answer.Task(); }
};

// The action returns before the response is known; a download that faults later is logged.
struct ChapterPageAloneTest : Engine::Testing::EngineTest {};

TEST_F(ChapterPageAloneTest, TheActionReturnsAtOnceAndAFaultedDownloadIsLogged) {
    Engine::DiContainer container;
    auto chapters = std::make_shared<Runtime::ChaptersConfiguration>();
    chapters->ChaptersOrder = TwoChapters();
    auto profile = std::make_shared<Runtime::PlayerProfile>("player");
    auto cached = std::make_shared<PendingCachedResponse>();
    container.BindInstance<Runtime::ChaptersConfiguration>(chapters);
    container.BindInstance<Runtime::PlayerProfile>(profile);
    container.BindInstance<Runtime::IGetCachedInitCallResponseCommand>(cached);
    container.BindInstance<Runtime::DownloadChaptersCommand>(
        std::make_shared<Runtime::DownloadChaptersCommand>(Runtime::DownloadChaptersDependencies{}));

    auto page = std::make_shared<ChapterDebugClass>(container);
    page->DownloadAllChapters();
    EXPECT_EQ(profile->CurrentLevel(), 22);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);

    page.reset(); // the download goes on without the page
    cached->answer.SetException(std::make_exception_ptr(Engine::IoError("the cache file went away")));
    driver.Step(3);
    EXPECT_TRUE(log->Contains("ChapterDebugClass: the chapter download failed: the cache file went away"));
}

// A map with chapters but no profile or chapter command bound: logged, nothing started.
TEST_F(ChapterPageAloneTest, WithoutItsServicesTheActionLogsAndChangesNothing) {
    Engine::DiContainer container;
    auto chapters = std::make_shared<Runtime::ChaptersConfiguration>();
    chapters->ChaptersOrder = TwoChapters();
    container.BindInstance<Runtime::ChaptersConfiguration>(chapters);
    ChapterDebugClass page(container);
    EXPECT_NO_THROW(page.DownloadAllChapters());
    EXPECT_TRUE(log->Contains("ChapterDebugClass: the profile or a chapter command is not bound"));
}

} // namespace
} // namespace Client::Cheats::Testing
