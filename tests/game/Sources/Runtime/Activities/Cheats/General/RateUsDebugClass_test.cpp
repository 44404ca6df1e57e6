#include "game/Sources/Runtime/Activities/Cheats/General/RateUsDebugClass.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupScene.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/RateUsConfiguration.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/MenuItems.h"

namespace Client::Cheats::Testing {
namespace {

const std::string RateUsPage = "Client.Cheats.RateUsDebugClass";
constexpr const char* Popup = "RateUsPopup";

// The game with the popup's configuration; every load of the popup's scene counted.
struct RateUsPageTest : ProgressPagesTest {
    int loads = 0;
    Engine::Connection counted = Scenes().SceneLoaded.Connect([this](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.Name() == Popup) ++loads;
    });

    RateUsPageTest() {
        Runtime::RateUsConfiguration configuration;
        configuration.StartStarsCount = 1;
        App<Runtime::DownloadedConfigurations>()->Register<Runtime::RateUsConfiguration>(
            std::make_shared<const Runtime::RateUsConfiguration>(configuration));
    }
    bool Holds() { return App<BehaviorTree::Engine::Assets::LoadedScenesState>()->Contains(Popup); }
};

TEST_F(RateUsPageTest, FilesEveryItemAsDeclared) {
    Register<RateUsDebugClass>();
    EXPECT_EQ(Filed(RateUsPage), (Lines{"RATE US | - | Show | Show |  | action"}));
}

// "Show" opens the popup over the lobby once, however often it is pressed while the popup is
// loading or open; once the popup's own flow has closed it, "Show" opens it again. The page is
// the one the dispatcher's installer registers.
TEST_F(RateUsPageTest, ShowOpensThePopupOnceWhileItIsLoadedOrLoading) {
    EnterLobby();
    ASSERT_TRUE(HasPage(*menu, RateUsPage)) << "the dispatcher registered no rate-us page";
    Press(RateUsPage + ".Show");
    EXPECT_TRUE(Holds()) << "the load was not recorded in the shared table";
    Press(RateUsPage + ".Show");
    ASSERT_TRUE(RunUntil([&] { return Loaded(Popup) && eye.Shows("Rate us"); }, 200)) << "the popup never showed";
    Press(RateUsPage + ".Show");
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(log->Contains("RateUsDebugClass: RateUsPopup is already loaded"));

    ASSERT_TRUE(eye.TapText(Runtime::RateUsPopupScene::CloseText));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(Popup) && !Holds(); }, 200)) << "the popup did not close";
    Press(RateUsPage + ".Show");
    ASSERT_TRUE(RunUntil([&] { return Loaded(Popup); }, 200));
    EXPECT_EQ(loads, 2);
}

// Without the shared table (a context that binds none) Show logs and loads nothing.
struct RateUsPageAloneTest : Engine::Testing::EngineTest {};

TEST_F(RateUsPageAloneTest, WithoutTheLoadedScenesTableShowLogsAndLoadsNothing) {
    Engine::DiContainer empty;
    RateUsDebugClass page(empty);
    int loads = 0;
    Engine::Connection counted = runtime.Scenes().SceneLoaded.Connect([&](Engine::Scene, Engine::LoadSceneMode) { ++loads; });
    EXPECT_NO_THROW(page.Show());
    driver.Step(3);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(log->Contains("RateUsDebugClass: no LoadedScenesState is bound"));
}

} // namespace
} // namespace Client::Cheats::Testing
