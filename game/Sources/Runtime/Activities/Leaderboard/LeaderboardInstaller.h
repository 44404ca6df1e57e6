#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/LeaderboardGlobalItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueScrollingState.h"

namespace Client::Runtime {

// The leaderboard scene's bindings: the two row factories over their row templates, single,
// each as itself and as its interface (ILeaderboardGlobalItemFactory,
// ILeagueLeaderboardItemFactory); the scene's LeaderboardLeagueScrollingState as an instance.
class LeaderboardInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<LeaderboardGlobalItemView> m_globalItemView;
    Engine::Ref<LeaderboardLeagueItemView> m_leagueItemView;
    Engine::Ref<LeaderboardLeagueScrollingState> m_leaderboardLeagueScrollingState;

    void InstallBindings(Engine::DiContainer& container) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardInstaller>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_globalItemView);
        map.Remap(m_leagueItemView);
        map.Remap(m_leaderboardLeagueScrollingState);
    }
};

} // namespace Client::Runtime
