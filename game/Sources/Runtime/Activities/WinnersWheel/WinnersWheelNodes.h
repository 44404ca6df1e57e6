#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Core/EffectEntries.h"

// The small steps the wheel's trees share; each is a no-op for what is not set.
namespace Client::Runtime::WinnersWheelNodes {

// The first haptic of `type` in the table, looked up when the node runs.
inline BehaviorTree::NodePtr PlayHaptic(std::shared_ptr<Haptic::PlayOneShotHaptic> command, std::shared_ptr<HapticsConfigurationProvider> provider,
                                        Haptic::HapticConfig::EntryType type) {
    return TreeNodes::Action([command = std::move(command), provider = std::move(provider), type] {
        if (command && provider) command->Execute(provider->FirstEntry(type));
    });
}

inline BehaviorTree::NodePtr Sound(std::shared_ptr<PlayOneShotEffect> player, PlayOneShotEffect::SoundEffect sound) {
    return TreeNodes::Action([player = std::move(player), sound] {
        if (player) player->Play(sound);
    });
}

inline BehaviorTree::NodePtr Play(Effects::EffectRef effect) {
    return TreeNodes::Action([effect = std::move(effect)] {
        if (effect) effect->Play();
    });
}

inline BehaviorTree::NodePtr Complete(Effects::EffectRef effect) {
    return TreeNodes::Action([effect = std::move(effect)] {
        if (effect) effect->Complete();
    });
}

// Running while the effect plays (checked once a tick); Success once it does not.
inline BehaviorTree::NodePtr WaitWhilePlaying(Effects::EffectRef effect) {
    return std::make_shared<BehaviorTree::UntilSuccess>(TreeNodes::Condition([effect = std::move(effect)] { return !effect || !effect->IsPlaying(); }));
}

} // namespace Client::Runtime::WinnersWheelNodes
