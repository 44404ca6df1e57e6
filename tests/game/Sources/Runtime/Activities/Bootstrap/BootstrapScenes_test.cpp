#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

namespace Client::Runtime::Testing {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The lobby's scenes are all real ones: none is left to a stand-in or to the empty scene that
// fills the names still without a builder. The features of other parts of the game are the
// ones still missing (their stand-ins come after), and AddBuilders leaves no name without one.
TEST(BootstrapScenesTest, NoSceneOfTheLobbyIsLeftToTheEmptyBuilder) {
    BehaviorTree::Engine::Assets::GameSceneTable table;
    BootstrapScenes::AddBuiltScenes(table);
    const std::vector<std::string> missing = table.MissingBuilders();
    for (const char* scene : {"Lobby", "LobbyNavigation", "Background", "LivesCounter", "AdBreakDispatcher", "AdBreakPopup", "AdLoading",
                              "LivesPopup", "SettingsPopup", "PlayerProfileSettingsPopup", "RateUsPopup", "ChangeNamePopup",
                              "Activity_Leaderboard", "Race",
                              "WeeklyQuestsPopup", "StreakPopup", "WinnersWheel"}) {
        ASSERT_TRUE(BehaviorTree::Engine::Assets::CatalogueOf(scene)) << scene << " is a scene of the game";
        EXPECT_FALSE(Contains(missing, scene)) << scene << " has no real builder";
    }
    // The league, the race, the weekly quests, the win-streak popup and the winners wheel are real screens; the other features keep their stand-ins.
    for (const FeatureStandIns::Feature& feature : FeatureStandIns::Features) {
        if (feature.scene != std::string("Activity_Leaderboard") && feature.scene != std::string("Race") &&
            feature.scene != std::string("WeeklyQuestsPopup") && feature.scene != std::string("StreakPopup") &&
            feature.scene != std::string("WinnersWheel")) {
            EXPECT_TRUE(Contains(missing, feature.scene)) << feature.scene << " is left to its stand-in";
        }
    }

    BootstrapScenes::AddBuilders(table);
    EXPECT_TRUE(table.MissingBuilders().empty());
}

} // namespace
} // namespace Client::Runtime::Testing
