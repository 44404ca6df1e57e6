/*
 * Puts the player's figure on the streak path: it picks the avatar's sprite, chooses a point by
 * index and moves the figure to that point's jump position. The points state must already be
 * filled, since both the index and its range check depend on the number of points.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPlayerCommand.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

void CreateStreakPlayerCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_avatarsCollection, container);
}

void CreateStreakPlayerCommand::Execute() {
    PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    const Streak& streak = Engine::Deref(profile.Streak(), "Streak");
    StreakPlayerView& player = Engine::Deref(m_streakPlayerView, "m_streakPlayerView");
    StreakPointsState& points = Engine::Deref(m_streakPointsState, "m_streakPointsState");

    const std::string avatarId = profile.AvatarId().value_or("");
    const AvatarData* avatar = m_avatarsCollection ? m_avatarsCollection->Find(avatarId) : nullptr;
    if (!avatar) {
        // Without a match the first avatar stands in; with no collection or an empty one the
        // sprite is set to null.
        avatar = m_avatarsCollection && !m_avatarsCollection->Avatars.empty() ? &m_avatarsCollection->Avatars.front() : nullptr;
        Engine::Log::Warning("CreateStreakPlayerCommand: no avatar '{}', showing {}", avatarId,
                             avatar ? "the first one" : "none");
    }
    if (player.m_avatar) player.m_avatar->SetSprite(avatar ? avatar->AvatarSprite : nullptr);

    const bool ended = m_isStreakEndState && m_isStreakEndState->Value();
    const int count = points.Count()->Value();
    // Point 0 is the start, so a point's index equals its number of wins. A path ending at
    // milestone 10 has 11 points, and an offered streak gets index 11 - 2 = 9.
    const int index = streak.Joined() || ended ? streak.PrevProgress() : count - 2;
    // A path of fewer than two points gives an offered streak a negative index, which ends here.
    if (index < 0 || index >= count)
        throw Engine::ArgumentOutOfRangeError("CreateStreakPlayerCommand: the path has no point " + std::to_string(index) + ".");
    const StreakPointView& point = Engine::Deref(points[index], "the figure's point");
    player.GetTransform().SetPosition(Engine::Deref(point.m_jumpPoint, "m_jumpPoint").Position());
    if ((streak.Joined() || ended) && player.m_idleBaloonSkeleton) player.m_idleBaloonSkeleton->Play();
}

} // namespace Client::Runtime
