#pragma once

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ILeagueLeaderboardItemFactory.h"

namespace Client::Runtime {

// Copies the row template through the scene's container (the copy's components are injected)
// at the scene's root; a missing template is an InvalidOperationError.
class LeagueLeaderboardItemFactory final : public ILeagueLeaderboardItemFactory {
public:
    LeagueLeaderboardItemFactory(Engine::Ref<LeaderboardLeagueItemView> itemView, Engine::DiContainer& container)
        : m_itemView(std::move(itemView)), m_container(&container) {}

    Engine::Ref<LeaderboardLeagueItemView> Create() override;

private:
    Engine::Ref<LeaderboardLeagueItemView> m_itemView;
    // The scene's context, which outlives the single instance it binds.
    Engine::DiContainer* m_container;
};

} // namespace Client::Runtime
