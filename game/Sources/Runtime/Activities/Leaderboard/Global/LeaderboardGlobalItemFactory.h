#pragma once

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/ILeaderboardGlobalItemFactory.h"

namespace Client::Runtime {

// Copies the row template through the scene's container (the copy's components are injected)
// at the scene's root; a missing template is an InvalidOperationError.
class LeaderboardGlobalItemFactory final : public ILeaderboardGlobalItemFactory {
public:
    LeaderboardGlobalItemFactory(Engine::Ref<LeaderboardGlobalItemView> itemView, Engine::DiContainer& container)
        : m_itemView(std::move(itemView)), m_container(&container) {}

    Engine::Ref<LeaderboardGlobalItemView> Create() override;

private:
    Engine::Ref<LeaderboardGlobalItemView> m_itemView;
    Engine::DiContainer* m_container; // the scene's context, which outlives the single instance it binds
};

} // namespace Client::Runtime
