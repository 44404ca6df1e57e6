/*
 * Brings the figure and the camera from the progress shown last to the current one. Execute places
 * the camera, lets StopOf choose where this move ends, then awaits MoveUp or FallDown while a
 * separate container tween follows along. Both helpers return false when a wait was cancelled, and
 * only a completed move stores its stop as the new previous progress. That stored value is the
 * start of the next run, so a long climb can be split at milestones whose rewards wait. Point
 * indexes equal win counts throughout, so the path must be created before this runs.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/MovePlayerToStreakPointCommand.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakCameraRange.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakFigure.h"
#include "game/Sources/Runtime/System/Audio/ResolveSoundPlayer.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointBigView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakWaits.h"

namespace Client::Runtime {
namespace {

using Sound = PlayOneShotEffectIds::SoundEffect;

// Stops every tween of the container and puts it at height y.
void PlaceContainer(const Engine::Ref<Engine::Transform>& container, float y) {
    // A tween still running would go on moving the container and override the height set below.
    Engine::Tweens::Kill(Engine::Ref<Engine::Object>(container));
    Engine::Vector3 at = container->Position();
    at.y = y;
    container->SetPosition(at);
}

// Gives the jump point of the point for `index` wins, and throws on an index outside the path, a
// missing point or a missing jump point, so callers can use the result unchecked.
const Engine::Ref<Engine::Transform>& JumpPointOf(StreakPointsState& points, int index) {
    if (index < 0 || index >= points.Count()->Value())
        throw Engine::ArgumentOutOfRangeError("MovePlayerToStreakPointCommand: the path has no point " + std::to_string(index) + ".");
    const Engine::Ref<StreakPointView> point = points[index];
    const Engine::Ref<Engine::Transform>& jump = Engine::Deref(point, "a streak point").m_jumpPoint;
    Engine::Deref(jump, "m_jumpPoint");
    return jump;
}

} // namespace

void MovePlayerToStreakPointCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    ResolveSoundPlayer(m_playOneShotEffect, container);
}

void MovePlayerToStreakPointCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_playOneShotEffect);
    map.Remap(m_streakPlayerView);
    map.Remap(m_firstPointTransform);
    map.Remap(m_cameraContainer);
    map.Remap(m_moveWithOffsetEffect);
    map.Remap(m_streakPointsState);
    map.Remap(m_isStreakEndState);
    map.Remap(m_fallEffect);
    map.Remap(m_streakProgressLabelView);
    map.Remap(m_streakPoints);
}

int MovePlayerToStreakPointCommand::StopOf(int prev, int progress, const std::vector<int>& targets, const std::vector<int>& unclaimed) {
    if (unclaimed.empty()) return progress;
    // With targets 3, 7 and 12: from 1 to 8 with 3 and 7 waiting, the stop is 3; from 3 with 3
    // still waiting it is 3 again, so the figure stays; from 3 with only 7 waiting it is 7.
    const bool prevWaits = std::find(unclaimed.begin(), unclaimed.end(), prev) != unclaimed.end();
    for (int target : targets)
        if (prevWaits ? target >= prev : target > prev) return target;
    return progress;
}

int MovePlayerToStreakPointCommand::StripItemOf(int i, const std::vector<int>& targets) {
    if (targets.empty()) return i;
    // Past the last target no entry matches, and the last row goes on being counted.
    std::size_t next = targets.size() - 1;
    for (std::size_t k = 0; k < targets.size(); ++k)
        if (targets[k] > i) {
            next = k;
            break;
        }
    return i - (next == 0 ? 0 : targets[next - 1]);
}

Engine::Task<> MovePlayerToStreakPointCommand::Execute(Engine::CancellationToken cancellationToken) {
    PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    Streak& streak = Engine::Deref(profile.Streak(), "Streak");
    StreakPlayerView& player = Engine::Deref(m_streakPlayerView, "m_streakPlayerView");
    StreakPointsState& points = Engine::Deref(m_streakPointsState, "m_streakPointsState");
    const Engine::Ref<Engine::Transform> container = m_cameraContainer;
    Engine::Deref(container, "m_cameraContainer");
    const StreakCameraRange range = StreakCameraRange::Of(points);

    if (!streak.Joined() && !(m_isStreakEndState && m_isStreakEndState->Value())) {
        if (player.m_savedHexidentsView) player.m_savedHexidentsView->GetGameObject().SetActive(false);
        StreakFigure::Play(player.m_idleSkeleton);
        PlaceContainer(container, range.highY);
        co_return;
    }

    const auto configuration = Engine::Deref(m_streaksConfigurationProvider, "m_streaksConfigurationProvider").ActiveConfiguration();
    if (!configuration) throw Engine::InvalidOperationError("MovePlayerToStreakPointCommand: no active streak configuration.");
    std::vector<int> targets;
    for (const auto& [target, rewards] : configuration->WinStreak) targets.push_back(target);
    std::vector<int> unclaimed;
    if (streak.Rewards())
        for (const auto& [target, claimed] : *streak.Rewards())
            if (!claimed && target <= streak.Progress()) unclaimed.push_back(target);

    const int prev = streak.PrevProgress();
    const float firstY = Engine::Deref(m_firstPointTransform, "m_firstPointTransform").Position().y;
    // Done before the equality check, so the camera stands right even when there is nothing to
    // play.
    PlaceContainer(container, range.Clamp(StreakCameraRange::HeightOfProgress(firstY, prev, targets)));
    if (prev == streak.Progress()) co_return;

    const int target = StopOf(prev, streak.Progress(), targets, unclaimed);
    // Read after PlaceContainer, so the tween changes the height alone.
    const Engine::Vector3 cameraEnd{container->Position().x, range.Clamp(StreakCameraRange::HeightOfProgress(firstY, target, targets)),
                                    container->Position().z};
    if (prev < target) {
        // Runs alongside the jumps without being awaited; a climb of 4 wins takes 2.4 s.
        Engine::Tweens::Move(container, cameraEnd, static_cast<float>(target - prev) * 0.6f).SetEase(Engine::Ease::Linear);
        if (!co_await MoveUp(prev, target, targets, cancellationToken)) co_return;
    } else if (prev > target) {
        if (!co_await FallDown(target, cameraEnd, cancellationToken)) co_return;
    }
    // Also reached when target equals prev, where neither branch ran. The stop is stored rather
    // than the full progress, so after a halt at 3 on the way to 8 the next run starts from 3.
    streak.SetPrevProgress(target);
    StreakFigure::Play(m_streakPlayerView->m_idleBaloonSkeleton);
}

// Plays one jump per win and returns true once all are done. `targets` may be a reference because
// Execute holds the vector in its own frame while it awaits this task.
Engine::Task<bool> MovePlayerToStreakPointCommand::MoveUp(int prev, int target, const std::vector<int>& targets,
                                                           Engine::CancellationToken token) {
    const Engine::Ref<Engine::Object> self(this);
    StreakPointsState& points = Engine::Deref(m_streakPointsState, "m_streakPointsState");
    const Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> moveRef = m_moveWithOffsetEffect;
    Engine::Deref(moveRef, "m_moveWithOffsetEffect");
    for (int i = prev; i < target; ++i) {
        // Jumps that would land beyond the last point are skipped, which leaves the figure on the
        // path when the target exceeds it.
        if (i + 1 >= points.Count()->Value()) continue;
        moveRef->m_fromTarget = JumpPointOf(points, i);
        moveRef->m_toTarget = JumpPointOf(points, i + 1);
        StreakFigure::Play(m_streakPlayerView->m_jumpSkeleton);
        ShowStripItem(StripItemOf(i, targets));

        if (!co_await StreakWaits::WaitUnlessCancelled(m_delayBeforeMoveUp, token, self)) co_return false;
        StreakFigure::Sound(m_playOneShotEffect, Sound::StreakJump);
        if (!co_await StreakWaits::PlayUnlessCancelled(moveRef->PlayAsync(), token, self)) co_return false;
        if (!co_await StreakWaits::WaitUnlessCancelled(m_delayAfterMoveUp, token, self)) co_return false;
        // Going from 3 to 5 re-dresses once, for 4; the last jump is left out.
        if (i < target - 1) Redress(i + 1, targets);
    }
    co_return true;
}

void MovePlayerToStreakPointCommand::ShowStripItem(int index) const {
    // The empty vector makes a missing label count as a missing item. As that branch is a
    // temporary, the expression yields a copy, which the const reference keeps alive until the
    // method ends.
    const auto& items = m_streakProgressLabelView ? m_streakProgressLabelView->m_streakProgressLabelItems
                                                  : std::vector<Engine::Ref<StreakProgressLabelItem>>{};
    const bool present = index >= 0 && index < static_cast<int>(items.size()) && items[static_cast<std::size_t>(index)];
    if (!present) {
        // The strip skips the steps it has no item for; so does the jump.
        Engine::Log::Warning("MovePlayerToStreakPointCommand: the progress strip has no item {}", index);
        return;
    }
    const auto& effect = items[static_cast<std::size_t>(index)]->m_showEffect;
    if (!effect) return;
    // Ends a run that may still be going from an earlier jump before the effect starts again.
    effect->Complete();
    effect->Play();
}

// Pairs the k-th milestone point with the k-th target, so both lists must be in the same order.
// For progress 4 and targets 3 and 7, the first gets completed flags and the second does not.
void MovePlayerToStreakPointCommand::Redress(int progress, const std::vector<int>& targets) const {
    StreakPointsState& milestones = Engine::Deref(m_streakPoints, "m_streakPoints");
    std::size_t k = 0;
    for (int n = 0; n < milestones.Count()->Value() && k < targets.size(); ++n) {
        auto* point = dynamic_cast<StreakPointBigView*>(milestones[n].Get());
        // Small points share the list and take no target.
        if (!point) continue;
        if (point->m_initStreakPointBigCommand) point->m_initStreakPointBigCommand->Execute(targets[k], progress);
        // Counts a milestone even when it has no command, or the later ones would be paired with
        // the wrong targets.
        ++k;
    }
}

Engine::Task<bool> MovePlayerToStreakPointCommand::FallDown(int target, Engine::Vector3 cameraEnd, Engine::CancellationToken token) {
    const Engine::Ref<Engine::Object> self(this);
    StreakPointsState& points = Engine::Deref(m_streakPointsState, "m_streakPointsState");
    const Engine::Ref<StreakPlayerView> player = m_streakPlayerView;
    const Engine::Ref<Internal::Effects::MoveFromTargetToTargetEffect> fall = m_fallEffect;
    Engine::Deref(fall, "m_fallEffect");
    // Resolved before anything plays, so a target outside the path throws with the figure and
    // counter unchanged.
    const Engine::Ref<Engine::Transform> landing = JumpPointOf(points, target);
    // Looks the counter up afresh at each use, so no raw pointer is held across the waits.
    const auto counter = [&player]() -> Engine::Transform* {
        return player->m_savedHexidentsView ? &player->m_savedHexidentsView->GetTransform() : nullptr;
    };

    if (Engine::Transform* view = counter(); view && player->m_savedHexidentsFallContainer)
        view->SetParent(player->m_savedHexidentsFallContainer.Get(), true);
    StreakFigure::Play(player->m_startFallingSkeleton);
    if (!co_await StreakWaits::WaitUnlessCancelled(m_delayBeforeFall, token, self)) co_return false;

    // The duration is fixed, whatever the depth of the fall, and the tween runs beside the fall
    // effect.
    Engine::Tweens::Move(m_cameraContainer, cameraEnd, 0.75f).SetEase(Engine::Ease::Linear);
    StreakFigure::Play(player->m_fallingSkeleton);
    fall->m_fromTarget = player->GetTransform();
    fall->m_toTarget = landing;
    if (!co_await StreakWaits::PlayUnlessCancelled(fall->PlayAsync(), token, self)) co_return false;

    StreakFigure::Play(player->m_endFallingSkeleton);
    if (!co_await StreakWaits::WaitUnlessCancelled(m_delayAfterFall, token, self)) co_return false;
    if (Engine::Transform* view = counter(); view && player->m_savedHexidentsContainer) {
        view->SetParent(player->m_savedHexidentsContainer.Get(), true);
        Engine::Vector3 angles = view->LocalEulerAngles();
        // Only y changes sign, so 30 becomes -30 while x and z are kept.
        angles.y = -angles.y;
        view->SetLocalEulerAngles(angles);
    }
    co_return true;
}

} // namespace Client::Runtime
