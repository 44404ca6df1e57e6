#pragma once

#include <memory>
#include <vector>

#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// One life for a rewarded video, in a level that cannot be retried. A sequence:
//  1. in "Activity_Main": Screen_Interaction "OutOfLives" / "RestoreLifeAd" {"details":
//     "ad_available" or "no_ad_available", as the ad manager stood at build};
//  2. the window stops taking input;
//  3. the rewarded-video flow, source "RestoreLifeAd";
//  4. watched: the heart of the slot of the current lives flown, lives + 1, the lives
//     transaction (+1, "Restore_Life_Ad", "ad", the moves or -1), 1000 ms, the popup hidden and
//     the level's restart; not watched: the window takes input again.
class RestoreFreeLifeBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* Source = "RestoreLifeAd";

    Engine::Ref<Engine::CanvasGroup> m_windowCanvasGroup;
    Engine::Ref<ShowRewardedVideoTree> m_showRewardedVideoTree;
    std::vector<Engine::Ref<Effects::Effect<>>> m_flyHeartsEffects;
    Engine::Ref<Engine::GameObject> m_livesPopup;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_restartLevelBehaviorTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<IProfileAnalytics> m_profileAnalytics;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RestoreFreeLifeBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_windowCanvasGroup);
        map.Remap(m_showRewardedVideoTree);
        for (auto& effect : m_flyHeartsEffects) map.Remap(effect);
        map.Remap(m_livesPopup);
        map.Remap(m_restartLevelBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
