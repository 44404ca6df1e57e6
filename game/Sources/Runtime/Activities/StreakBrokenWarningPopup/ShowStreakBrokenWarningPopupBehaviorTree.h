#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupView.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Shows the streak-broken warning. Built at each run: the active configuration and the
// stretch of the progress p (StreakMilestoneSegment: a the first milestone above p, the last
// once p reaches it; b the one before, 0 for the first; steps a - b, won p - b; the chest of
// a's position). A sequence:
//  1. per step with a strip item: lit when won, the item on, the last step's inactive mark off;
//  2. the chest's closed picture;  3. the revive button shown up to the level's first loss;
//  4-5. the play-on price (StreakBrokenWarningPrice) as "{0}";  6. the event's title;
//  7. the content on;  8. the appearance effect;  9. the play-on offers started on their own
//  instruction and AdBreakSceneLoadingBlocked true; succeeds whatever happens inside.
// Without a configuration the run logs an error and shows nothing. Services left unset are
// resolved from the scene.
class ShowStreakBrokenWarningPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<StreakChestIcons> m_streakChestIcons;
    Engine::Ref<StreakBrokenWarningPopupView> m_streakBrokenWarningPopupView;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showPlayOnOfferBehaviorTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakSceneLoadingBlocked;

    ShowStreakBrokenWarningPopupBehaviorTree() { m_disableCache = true; }
    ShowStreakBrokenWarningPopupBehaviorTree(const ShowStreakBrokenWarningPopupBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowStreakBrokenWarningPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_streakBrokenWarningPopupView);
        map.Remap(m_showPlayOnOfferBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
