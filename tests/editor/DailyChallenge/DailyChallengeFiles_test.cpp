/*
 * Checks, without any scene, which ids may name a new challenge file and how the state of a task
 * becomes a failure text.
 */
#include "editor/DailyChallenge/DailyChallengeFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace Client::LevelEditor {
namespace {

// Dots are refused only as whole names: "..a" passes while "." and ".." fail. The length limit
// lies between 64 and 65. The explicit length 3 keeps the zero byte inside the string, where a
// plain literal would end after "a".
TEST(DailyChallengeFiles, ANewIdNamesAFileDirectlyInTheFolderOnly) {
    const struct {
        std::string id;
        bool valid;
    } cases[] = {
        {"june", true},          {"DC_2024-06.v2", true}, {"a", true},           {"..a", true},
        {std::string(64, 'x'), true},
        {"", false},             {".", false},            {"..", false},         {"../x", false},
        {"a/b", false},          {"/tmp/x", false},       {"a\\b", false},       {"june 1", false},
        {std::string(65, 'x'), false},                    {"é", false},          {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(DailyChallengeFiles::IsValidNewId(c.id), c.valid) << "'" << c.id << "'";
}

// A running task gives the same empty answer as a finished one, so an empty answer alone doesn't
// prove success.
TEST(DailyChallengeFiles, AFailedTaskTellsWhyARunningOrDoneOneNothing) {
    Engine::TaskCompletionSource<void> running;
    EXPECT_EQ(DailyChallengeFiles::FailureOf(running.Task()), std::nullopt);
    EXPECT_EQ(DailyChallengeFiles::FailureOf(Engine::Task<>::CompletedTask()), std::nullopt);
    EXPECT_EQ(DailyChallengeFiles::FailureOf(Engine::Task<>::FromException(std::make_exception_ptr(Engine::IoError("disk full")))),
              "disk full");
    EXPECT_EQ(DailyChallengeFiles::FailureOf(Engine::Task<>::FromCanceled()), "cancelled");
    running.TrySetResult();
}

} // namespace
} // namespace Client::LevelEditor
