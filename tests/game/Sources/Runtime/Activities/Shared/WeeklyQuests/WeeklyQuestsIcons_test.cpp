#include <gtest/gtest.h>

#include "engine/Io/AtomicFile.h"
#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/WeeklyQuestsIcons.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestsConfiguration.h"

namespace Client::Runtime::Testing {
namespace {

// Every quest type the shipped configuration can draw has its icon, so no row of a generated
// week is left without one; an unknown type has none.
TEST(WeeklyQuestsIconsTest, EveryShippedQuestTypeHasItsIcon) {
    const Engine::FileReadResult file = Engine::AtomicFile::Read(Engine::DataFolders::DefaultResources() / "WeeklyQuestsConfiguration.json");
    ASSERT_TRUE(file.Ok()) << file.error;
    const auto shipped = WeeklyQuestsConfiguration::Parse(file.content);
    ASSERT_TRUE(shipped);
    const auto icons = WeeklyQuestsIcons::BuiltIn();
    for (const auto& [id, quest] : shipped->WeeklyQuests) {
        const WeeklyQuestsIcons::IconData* icon = icons->Find(quest.Type);
        ASSERT_NE(icon, nullptr) << quest.Type;
        EXPECT_TRUE(icon->Icon) << quest.Type;
    }
    EXPECT_EQ(icons->Find("no_such_quest"), nullptr);
}

} // namespace
} // namespace Client::Runtime::Testing
