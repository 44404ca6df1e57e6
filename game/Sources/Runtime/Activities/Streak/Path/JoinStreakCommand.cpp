/*
 * Plays the figure's arrival on the path as one coroutine, in which animations, sounds and the
 * camera glide are started and the waits between them set the pace. Everything needed from the
 * path's points is read before the first wait, so the points must have been created by then. Each
 * wait reports whether to go on, and a false result leaves the remaining steps undone.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/JoinStreakCommand.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakCameraRange.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakFigure.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakWaits.h"
#include "game/Sources/Runtime/System/Audio/ResolveSoundPlayer.h"

namespace Client::Runtime {

using Sound = PlayOneShotEffectIds::SoundEffect;

void JoinStreakCommand::Inject(Engine::DiContainer& container) {
    ResolveSoundPlayer(m_playOneShotEffect, container);
}

Engine::Task<> JoinStreakCommand::Execute(Engine::CancellationToken cancellationToken) {
    const Engine::Ref<Engine::Object> self(this);
    // The coroutine keeps its own references to the figure and the container across the waits.
    const Engine::Ref<StreakPlayerView> player = m_streakPlayerView;
    const Engine::Ref<Engine::Transform> container = m_cameraContainer;
    StreakPointsState& points = Engine::Deref(m_streakPointsState, "m_streakPointsState");
    // Checked up front, so that a missing reference fails before any animation starts.
    Engine::Deref(player, "m_streakPlayerView");
    Engine::Deref(container, "m_cameraContainer");
    Engine::Deref(m_moveEffect, "m_moveEffect");
    if (points.Count()->Value() == 0) throw Engine::InvalidOperationError("JoinStreakCommand: the path has no points.");
    const Engine::Ref<Engine::Transform> landing = Engine::Deref(points[0], "the first point").m_jumpPoint;
    // Starts from the container's own position and replaces only y, so the glide is purely
    // vertical.
    Engine::Vector3 cameraTarget = container->Position();
    cameraTarget.y = StreakCameraRange::Of(points).Clamp(Engine::Deref(landing, "m_jumpPoint").Position().y);

    StreakFigure::Play(player->m_startFallingSkeleton);
    if (!co_await StreakWaits::WaitUnlessCancelled(m_delayBeforeFall, cancellationToken, self)) co_return;

    StreakFigure::Play(player->m_fallingSkeleton);
    StreakFigure::Sound(m_playOneShotEffect, Sound::StreakFalling);
    // Not awaited, so the camera glides while the move effect below carries the figure; the
    // effect's own length decides when the landing starts.
    Engine::Tweens::Move(container, cameraTarget, 2.0f).SetEase(Engine::Ease::Linear);
    m_moveEffect->m_fromTarget = player->GetTransform();
    m_moveEffect->m_toTarget = landing;
    if (!co_await StreakWaits::PlayUnlessCancelled(m_moveEffect->PlayAsync(), cancellationToken, self)) co_return;

    StreakFigure::Play(player->m_endFallingSkeleton);
    StreakFigure::Sound(m_playOneShotEffect, Sound::StreakEndFalling);
    if (!co_await StreakWaits::WaitUnlessCancelled(m_delayAfterFallBeforeBirds, cancellationToken, self)) co_return;
    StreakFigure::Sound(m_playOneShotEffect, Sound::StreakFallingBirds);
    if (!co_await StreakWaits::WaitUnlessCancelled(m_delayAfterFall, cancellationToken, self)) co_return;

    StreakFigure::Play(player->m_idleBaloonSkeleton);
    if (player->m_savedHexidentsView) player->m_savedHexidentsView->GetGameObject().SetActive(true);
}

} // namespace Client::Runtime
