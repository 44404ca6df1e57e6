#pragma once

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationBehaviorTree.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"

namespace Client::Runtime {

// The banner as the level's exit meets it: HideAsync plays the banner's hide rule over the
// tree's view and banner place state (JoinRaceNotificationBehaviorTree::HideAsync) and ends
// with its hide effect; a banner that is not up or already leaving, or no banner, ends at once.
class JoinRaceNotice final : public IJoinRaceNotice {
public:
    JoinRaceNotice() = default;
    explicit JoinRaceNotice(Engine::Ref<JoinRaceNotificationBehaviorTree> banner) : m_banner(std::move(banner)) {}

    Engine::Task<> HideAsync() override {
        if (!m_banner) return Engine::Task<>::CompletedTask();
        return JoinRaceNotificationBehaviorTree::HideAsync(m_banner->m_view, m_banner->m_ingameBannerPlaceAvailableState);
    }

private:
    Engine::Ref<JoinRaceNotificationBehaviorTree> m_banner;
};

} // namespace Client::Runtime
