#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/PreloadShopBehaviorTree.h"
#include "game/Sources/Runtime/System/LiveOps/InitShopCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

// An init-call cache whose answer fails, so the catalogue fetch fails.
class FailingInitCall final : public IGetCachedInitCallResponseCommand {
public:
    InitCallResponsePtr Execute() override { throw std::runtime_error("no init call"); }
    Engine::Task<InitCallResponsePtr> ExecuteAsync() override { throw std::runtime_error("no init call"); }
};

// A scene of its own binds an InitShopCommand over the failing cache.
class FailingShopInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<InitShopCommand>().FromInstance(
            std::make_shared<InitShopCommand>(std::make_shared<FailingInitCall>(), container.Resolve<LiveOpsInApps>()));
    }
};

// The start-up scene the preload sits in here: a plain scene of the game's list.
constexpr const char* Host = BootstrapScenes::DailyRewardsDispatcher;

struct PreloadShopTest : EndToEndTest {
    PreloadShopTest()
        : EndToEndTest([](BTE::Assets::GameSceneTable& table) {
              table.SetBuilder(Host, [](Engine::SceneBuildContext& context) {
                  context.AddInstaller(std::make_shared<FailingShopInstaller>());
                  StartedTree<PreloadShopBehaviorTree>(context.CreateGameObject("PreloadShop"));
              });
          }) {}
};

// A failing catalogue keeps the shop held before and still loads "Activity_Shop"; the tree's
// object outlives the scene that held it.
TEST_F(PreloadShopTest, AFailingCatalogueKeepsTheShopAndStillLoadsTheShopScene) {
    auto held = std::make_shared<SolVendar::LiveOpsSdk::Shop>();
    App<ShopState>()->SetValue(held);
    Scenes().LoadSceneAsync(Host, Engine::LoadSceneMode::Additive);
    const bool shopLoaded = RunUntil([&] { return Loaded(BootstrapScenes::Shop); }, 100);
    ASSERT_TRUE(shopLoaded) << "the shop scene never loaded";
    EXPECT_EQ(App<ShopState>()->Value(), held);
    bool logged = false;
    for (const auto& entry : log->Entries()) logged = logged || entry.message.find("The shop preload") != std::string::npos;
    EXPECT_TRUE(logged) << "the failure is logged";
    Scenes().UnloadSceneAsync(Host);
    RunUntil([&] { return !Loaded(Host); }, 20);
    EXPECT_TRUE(Scenes().FindObjectOfType<PreloadShopBehaviorTree>()) << "the preload outlives its scene";
}

} // namespace
} // namespace Client::Runtime::Testing
