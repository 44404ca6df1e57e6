#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakProgressLabelView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPlayerView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"
#include "game/Sources/Runtime/Activities/Streak/States/StreakPopupStates.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"

namespace Client::Runtime {

// Moves the figure and the camera container from the progress the path showed last
// (`Streak.PrevProgress`) to the current one; x and z of the container stay.
// - Offered (not joined, not ended): counter hidden, plain idle, container tweens stopped and
//   the container on the top of the path.
// - Otherwise the container's tweens stop and it stands at h(prev), clamped. Equal progress
//   ends here, writing nothing. With a reached milestone unclaimed, the move stops at the first
//   milestone whose reward waits (prev itself when it waits).
// - Up: one linear container tween of |target − prev| × 0.6 s; per jump the jump animation,
//   the strip item's effect (completed, then played; a missing item is skipped),
//   m_delayBeforeMoveUp ms, "StreakJump", the curved move, m_delayAfterMoveUp ms, and between
//   jumps the milestones re-dressed for the new progress.
// - Down: the counter under its fall parent, m_delayBeforeFall ms, a 0.75 s container tween,
//   the fall, m_delayAfterFall ms, the counter back (its y angle negated); no sound.
// - Both ways end with `SetPrevProgress(target)` and the balloon idle.
// A cancelled wait ends the task at once, successfully, skipping the rest and SetPrevProgress.
class MovePlayerToStreakPointCommand final : public Commands::Engine::ComponentAsyncCommand<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    Engine::Ref<StreakPlayerView> m_streakPlayerView;
    Engine::Ref<Engine::Transform> m_firstPointTransform;
    Engine::Ref<Engine::Transform> m_cameraContainer;
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> m_moveWithOffsetEffect;
    Engine::Ref<StreakPointsState> m_streakPointsState;
    Engine::Ref<IsStreakEndState> m_isStreakEndState;
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetEffect> m_fallEffect;
    int m_delayBeforeMoveUp = 100;
    int m_delayAfterMoveUp = 75;
    int m_delayBeforeFall = 600;
    int m_delayAfterFall = 1500;
    Engine::Ref<StreakProgressLabelView> m_streakProgressLabelView;
    Engine::Ref<StreakPointsState> m_streakPoints;

    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;

    // The stop of a move from `prev` to `progress` over the milestone `targets`: the first
    // target ≥ prev when prev's reward waits, else the first target > prev, while any reached
    // milestone (in `unclaimed`) waits; `progress` otherwise.
    static int StopOf(int prev, int progress, const std::vector<int>& targets, const std::vector<int>& unclaimed);
    // The strip item lit by the jump from i: i minus the target before the next milestone.
    static int StripItemOf(int i, const std::vector<int>& targets);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MovePlayerToStreakPointCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    Engine::Task<bool> MoveUp(int prev, int target, const std::vector<int>& targets, Engine::CancellationToken token);
    Engine::Task<bool> FallDown(int target, Engine::Vector3 cameraEnd, Engine::CancellationToken token);
    void ShowStripItem(int index) const;
    void Redress(int progress, const std::vector<int>& targets) const;
};

} // namespace Client::Runtime
