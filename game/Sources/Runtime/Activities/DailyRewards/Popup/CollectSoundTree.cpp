/*
 * Wraps one sound effect in a tree so that whoever runs it can wait for the sound to end.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/CollectSoundTree.h"

#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/effects/Nodes/PlayEffectAsync.h"

namespace Client::Runtime {

BehaviorTree::NodePtr CollectSoundTree::Build() {
    // An empty action stands in, so Build still returns a node.
    if (!m_sound) return TreeNodes::Action([] {});
    return std::make_shared<BehaviorTree::Engine::Effects::PlayEffectAsync<void>>(
        Engine::Ref<Effects::IAsyncPlayableEffect<>>(m_sound.Get()));
}

} // namespace Client::Runtime
