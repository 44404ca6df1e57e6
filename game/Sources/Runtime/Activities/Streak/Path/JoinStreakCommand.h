#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPlayerView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetEffect.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"

namespace Client::Runtime {

// The figure's fall onto the first point when the player joins: the start-falling animation,
// m_delayBeforeFall ms, the falling animation with "StreakFalling" and the camera container's
// 2 s linear glide to the first point's jump height (clamped to the path's range, unawaited),
// m_moveEffect from the figure to that jump point, the landing with "StreakEndFalling",
// m_delayAfterFallBeforeBirds ms, "StreakFallingBirds", m_delayAfterFall ms, then the balloon
// idle and the counter shown. A cancelled wait ends the task at once, successfully.
class JoinStreakCommand final : public Commands::Engine::ComponentAsyncCommand<> {
public:
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    Engine::Ref<StreakPlayerView> m_streakPlayerView;
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetEffect> m_moveEffect;
    Engine::Ref<StreakPointsState> m_streakPointsState;
    Engine::Ref<Engine::Transform> m_cameraContainer;
    int m_delayBeforeFall = 500;
    int m_delayAfterFallBeforeBirds = 200;
    int m_delayAfterFall = 1300;

    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<JoinStreakCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_playOneShotEffect);
        map.Remap(m_streakPlayerView);
        map.Remap(m_moveEffect);
        map.Remap(m_streakPointsState);
        map.Remap(m_cameraContainer);
    }

protected:
    // The game's sound player when none is set.
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
