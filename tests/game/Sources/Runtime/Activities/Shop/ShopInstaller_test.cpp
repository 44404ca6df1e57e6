/*
 * Runs the shop's installer on a container of its own and checks the two things it does: binding
 * the card factories and the screen's states, and passing a cached init-call response on to the
 * live-operations client. The fixture fills the installer's fields by hand, and Install then
 * supplies the response and runs the bindings. Results are read by resolving from the container
 * and from what the scripted client recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameServer/IGetCachedInitCallResponseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/LivesItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/PowerUpItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemFactory.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInstaller.h"
#include "game/Sources/Runtime/Activities/Shop/ShopItemBuyRequestState.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

// The shop screen's installer over a container of its own, its card templates plain views.
struct ShopInstallerTest : Engine::Testing::EngineTest {
    // Keeps the user id and the debug-log switch as optionals, so a test can tell a value that was
    // set from one that was left alone.
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> liveOps = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    Engine::DiContainer container;
    ShopInstaller& installer = Engine::GameObject::Create("ShopTrees").AddComponent<ShopInstaller>();

    ShopInstallerTest() {
        installer.m_liveOps = liveOps;
        // Each template has a name of its own, which is how a copy made by a factory is traced
        // back to its template.
        installer.m_shopItemTemplate = Engine::GameObject::Create("CoinsItem").AddComponent<ShopItemView>();
        installer.m_powerUpItemTemplate = Engine::GameObject::Create("PowerupItem").AddComponent<ShopItemView>();
        installer.m_bundleItemTemplate = Engine::GameObject::Create("BundleItem").AddComponent<BundleItemView>();
        installer.m_livesItemTemplate = Engine::GameObject::Create("LivesItem").AddComponent<ShopItemView>();
    }
    // A null response stands for having none cached. The command is set before InstallBindings,
    // which reads the response while it runs.
    void Install(InitCallResponsePtr response) {
        installer.m_getCachedInitCallResponseCommand = std::make_shared<FixedInitCallResponseCommand>(std::move(response));
        installer.InstallBindings(container);
    }
};

// Each factory copies its own template; the screen's two states are one each.
TEST_F(ShopInstallerTest, EachFactoryIsBoundWithItsTemplateAndTheStatesOnce) {
    Install(nullptr);
    // A copy carries its template's name with "(Clone)" added, so a factory bound to the wrong
    // template shows up as a wrong name. The two kinds bound to ShopItemView besides the coins
    // card could not be told apart by type.
    EXPECT_EQ(container.Resolve<IShopItemFactory>()->Create()->GetGameObject().Name(), "CoinsItem(Clone)");
    EXPECT_EQ(container.Resolve<IPowerUpItemFactory>()->Create()->GetGameObject().Name(), "PowerupItem(Clone)");
    EXPECT_EQ(container.Resolve<IBundleItemFactory>()->Create()->GetGameObject().Name(), "BundleItem(Clone)");
    EXPECT_EQ(container.Resolve<ILivesItemFactory>()->Create()->GetGameObject().Name(), "LivesItem(Clone)");
    // Resolving twice must give the same object: the card that writes the request and the tree
    // that reacts to it have to share one state.
    EXPECT_EQ(container.Resolve<ShopItemBuyRequestState>(), container.Resolve<ShopItemBuyRequestState>());
    EXPECT_EQ(container.Resolve<ShopItemProductNameState>(), container.Resolve<ShopItemProductNameState>());
}

// A cached init-call response hands its account's public id to the client and switches the
// client's debug logs on; without one neither is touched.
TEST_F(ShopInstallerTest, ACachedInitCallResponseSetsTheUserIdAndTheDebugLogs) {
    auto response = std::make_shared<SolVendar::GameServer::InitCallResponse>();
    response->Account = SolVendar::GameServer::AccountModel{"player-42"};
    Install(response);
    EXPECT_EQ(liveOps->UserId, std::optional<std::string>("player-42"));
    EXPECT_EQ(liveOps->DebugLogsEnabled, std::optional<bool>(true));
}

// Checks has_value rather than the values, since setting an empty id or false would also count as
// touching the client. The installation itself must go through with a null response.
TEST_F(ShopInstallerTest, WithoutACachedResponseTheClientIsLeftAlone) {
    Install(nullptr);
    EXPECT_FALSE(liveOps->UserId.has_value());
    EXPECT_FALSE(liveOps->DebugLogsEnabled.has_value());
}

} // namespace
} // namespace Client::Runtime::Testing
