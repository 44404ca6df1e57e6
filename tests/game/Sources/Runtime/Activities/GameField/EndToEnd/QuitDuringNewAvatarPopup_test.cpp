#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The errors logged so far, one a line.
std::string Errors(const Engine::CaptureLogSink& sink) {
    std::string text;
    for (const Engine::LogEntry& entry : sink.Entries())
        if (entry.level == Engine::LogLevel::Error) text.append(entry.message).append("\n");
    return text;
}

struct QuitPoint {
    const char* name;
    int framesShown; // 10 ms frames between the popup's first drawn frame and the quit
};
void PrintTo(const QuitPoint& point, std::ostream* out) { *out << point.name; }

// A player at level 5 who has not seen avatar_01 ... avatar_03 announced enters the lobby:
// the entry shows their popups one after another (a 0.3 s fade, then a 1.5 s hold each). The
// game is quit while one of them shows: the shutdown is quiet, and the announced avatars stay
// marked.
struct QuitDuringNewAvatarPopupTest : EndToEndTest, ::testing::WithParamInterface<QuitPoint> {};

TEST_P(QuitDuringNewAvatarPopupTest, TheShutdownLogsNoError) {
    waitForLobbyFeatures = false;
    auto profile = App<PlayerProfile>();
    profile->SetOnBoardingTutorialPassCount(1);
    profile->SetCurrentLevel(5);
    profile->NameChanged = true;
    EnterLobby();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("New avatar!")); }, 300)) << "no new-avatar popup";
    RunUntil([] { return false; }, GetParam().framesShown);
    ASSERT_TRUE(eye.Shows("New avatar!")) << "the popup is gone before the quit";
    ASSERT_EQ(Errors(log.Sink()), "") << "logged before the quit";

    runtime.Shutdown();

    EXPECT_EQ(Errors(log.Sink()), "");
    EXPECT_EQ(log->ExceptionCount(), 0u);
    for (const char* avatar : {"avatar_01", "avatar_02", "avatar_03"}) {
        const bool* marked = profile->AvatarsUnlockStatus.Find(avatar);
        EXPECT_TRUE(marked && *marked) << avatar;
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, QuitDuringNewAvatarPopupTest,
                         ::testing::Values(QuitPoint{"FirstFrame", 0}, QuitPoint{"Fading", 10}, QuitPoint{"Holding", 80},
                                           QuitPoint{"SecondPopupFading", 190}),
                         [](const ::testing::TestParamInfo<QuitPoint>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Client::Runtime::Testing
