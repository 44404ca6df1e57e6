#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Input/PressOutsideUIAreaRunner.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/effects/Core/EffectEntries.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

namespace Client::Runtime {

// One spin, built when the spin starts with the tier T in force (N sections), the animation
// variant V (a random index of m_startRotations) and the current level L. A Parallel of:
// - the button: its press effect played and waited for, the button and its text hidden;
// - the spin: "Screen_Interaction" "Winners_Wheel" "spin"; the section drawn by weight into
//   RewardId (or RewardId taken again when set; one that is no section of T is logged and
//   drawn anew); -1 fails ("Invalid reward id: {0}"), a name without icon fails ("Invalid
//   reward name: "); controls locked; the wheel turned (start, centre ticks K = turns * N +
//   index beside the linear turn, finish A -> A - 360 with A = (360 div N) * index); the win
//   effects (a section without its own is warned and skipped); the claim, built with the spin
//   booked at once (TotalSpinsCount + 1, LevelStartedAt = L, progress less T's amount,
//   RewardId -1), so a reward is paid once whatever follows; the end effects; controls
//   unlocked; the spin-end analytics.
class SpinWinnersWheelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<PressOutsideUIAreaRunner> m_runner;
    Engine::Ref<Engine::Transform> m_wheel;
    float m_spinDuration = 4.0f;
    int m_spinCount = 4;
    std::shared_ptr<RewardsIcons> m_rewardsIcons;
    Effects::EffectRef m_loopEffect;
    Effects::EffectRef m_winffect;
    std::vector<Effects::EffectRef> m_startRotations, m_centerRotations, m_finishRotations;
    std::vector<Engine::Ref<Effects::Tween::RotationEffect>> m_finishReelRotations;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<WinnersWheelRewardConfig>> m_claimWinnersWheelRewardBehaviorTree;
    std::vector<Effects::EffectRef> m_winEffects;
    std::vector<Effects::EffectRef> m_endWinEffects;
    Engine::Ref<Engine::GameObject> m_activeButton;
    Engine::Ref<Engine::GameObject> m_text;
    Effects::EffectRef m_buttonPressEffect;

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<GetWinnersWheelCurrentConfigurationCommand> m_getCurrentConfigurationCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventCompleteAnalyticsEventCommand> m_sendEventCompleteAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventEndAnalyticsEventCommand> m_sendEventEndAnalyticsEventCommand;

    // The animation variant of the current spin.
    std::shared_ptr<BehaviorTree::StateProperty<int>> m_randomIndex = std::make_shared<BehaviorTree::StateProperty<int>>();

    SpinWinnersWheelBehaviorTree() { m_disableCache = true; }

    // A property drawing a section by weight at every read: r uniform in [0, W], the first i
    // with S <= r <= S + w(i); -1 for a section of weight 0 and without sections.
    static BehaviorTree::ReadOnlyPropertyPtr<int> GetRewardId(std::vector<WinnersWheelRewardConfig> sections);
    // Event_Complete for the start tier; Event_Start and, with the progress at its amount,
    // Event_End for the tier in force when the node starts.
    BehaviorTree::NodePtr SendSpinEndAnalytics(std::shared_ptr<const WinnersWheelLevelConfig> startTier) const;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
