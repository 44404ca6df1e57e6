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
// fills the names still without a builder; so are the scenes of the feature column, which
// leaves FeatureStandIns no scene to stand in for. AddBuilders leaves no name without one.
TEST(BootstrapScenesTest, NoSceneOfTheLobbyIsLeftToTheEmptyBuilder) {
    BehaviorTree::Engine::Assets::GameSceneTable table;
    BootstrapScenes::AddBuiltScenes(table);
    const std::vector<std::string> missing = table.MissingBuilders();
    for (const char* scene : {"Lobby", "LobbyNavigation", "Background", "LivesCounter", "AdBreakDispatcher", "AdBreakPopup", "AdLoading",
                              "LivesPopup", "SettingsPopup", "PlayerProfileSettingsPopup", "RateUsPopup", "ChangeNamePopup",
                              "Activity_Leaderboard", "Race", "DailyChallenge",
                              "WeeklyQuestsPopup", "StreakPopup", "WinnersWheel"}) {
        ASSERT_TRUE(BehaviorTree::Engine::Assets::CatalogueOf(scene)) << scene << " is a scene of the game";
        EXPECT_FALSE(Contains(missing, scene)) << scene << " has no real builder";
    }
    for (const FeatureStandIns::Feature& feature : FeatureStandIns::Features)
        EXPECT_FALSE(Contains(missing, feature.scene)) << feature.scene << " is left to its stand-in";

    BootstrapScenes::AddBuilders(table);
    EXPECT_TRUE(table.MissingBuilders().empty());
}

} // namespace
} // namespace Client::Runtime::Testing
