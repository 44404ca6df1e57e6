#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace BehaviorTree::Engine::Assets {
class AssetSceneLoader;
}

namespace Client::Runtime {

class ShopActiveState;

// The navigation bar's transition, built anew at every run (cache off) for the tab selected
// then; a tab without a builder fails the build. Each transition starts with the test that
// the navigation is not blocked (blocked: nothing happens), reports success even when a step
// fails, and holds the block while it works:
// - Shop: "Activity_Leaderboard" unloaded first (awaited) when loaded; stop while
//   "LivesPopup" is loaded; Store_Open "Lobby"; ShopActiveState := true.
// - Home: "Activity_Leaderboard" unloaded (awaited) when loaded; ShopActiveState := false;
//   after the block's release "Lobby" made the active scene when loaded.
// - Leaderboard: stop when "Activity_Leaderboard" is loaded; its load awaited, then the
//   engine's report of it; ShopActiveState := false.
// The selected tab is never reverted. Services left unset are injected; the builders'
// table is filled when the component wakes.
class LobbyNavigationHandlerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* LeaderboardScene = "Activity_Leaderboard";
    static constexpr const char* LivesPopupScene = "LivesPopup";
    static constexpr const char* LobbyScene = "Lobby";

    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<LobbyNavigationBlockState> m_lobbyNavigationBlockState;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;
    std::shared_ptr<Analytics::SendShopOpenAnalyticsEventCommand> m_sendShopOpenAnalyticsEventCommand;

    LobbyNavigationHandlerBehaviorTree() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyNavigationHandlerBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr OpenShop() const;
    BehaviorTree::NodePtr OpenHome() const;
    BehaviorTree::NodePtr OpenLeaderboard() const;
    // The transition's frame: the block test first, success whatever the steps do.
    BehaviorTree::NodePtr Transition(BehaviorTree::NodeList steps) const;
    BehaviorTree::NodePtr SetBlock(bool blocked) const;
    BehaviorTree::NodePtr SetShopActive(bool active) const;
    BehaviorTree::NodePtr UnloadLeaderboardIfLoaded() const;

    std::map<LobbyNavigation, std::function<BehaviorTree::NodePtr()>> m_builders;
};

} // namespace Client::Runtime
