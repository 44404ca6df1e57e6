/*
 * Builds behaviour tree leaves from plain callables: an action node, a sound node made on top of
 * it, and a wait. The nodes store their callables and call them when they run, so a value that
 * changes after the tree is built is still read in time.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/BaseWait.h"
#include "packages/effects/Core/PlayableEffect.h"

// Small nodes the level-won trees share.
namespace Client::Runtime::LevelWonNodes {

using Sound = PlayOneShotEffectIds::SoundEffect;
using SoundPlayer = Engine::Ref<Effects::PlayableEffect<Sound>>;

inline BehaviorTree::NodePtr Action(std::function<void()> action) {
    return std::make_shared<BehaviorTree::ActionNode>(std::move(action));
}

// Plays a sound; nothing without a player.
inline BehaviorTree::NodePtr PlaySound(SoundPlayer player, std::function<Sound()> sound) {
    // The sound callable is called only when a player is set, at the moment the node runs.
    return Action([player = std::move(player), sound = std::move(sound)] {
        if (player) player->Play(sound());
    });
}
inline BehaviorTree::NodePtr PlaySound(SoundPlayer player, Sound sound) {
    return PlaySound(std::move(player), [sound] { return sound; });
}

// A wait whose length is read at each start.
class WaitFor final : public BehaviorTree::BaseWait {
public:
    explicit WaitFor(std::function<double()> milliseconds) : m_milliseconds(std::move(milliseconds)) {}

protected:
    // The callable has no null check here, so it must hold a function.
    double Milliseconds() const override { return m_milliseconds(); }

private:
    std::function<double()> m_milliseconds;
};

} // namespace Client::Runtime::LevelWonNodes
