#pragma once

#include <memory>

#include "engine/Audio/AudioMixer.h"
#include "game/Sources/Runtime/System/Audio/SettingsState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Applies the switches to the mixer's exposed parameters (decibels), read when the tree runs:
// sounds on sets "EffectsVolume" to 0, off to -80; music on sets "MusicVolume",
// "RaceAmbientVolume", "StreakAmbientVolume" and "LobbyAmbientVolume" to 0; music off sets
// "MusicVolume", "RaceVolume", "LobbyAmbientVolume", "StreakAmbientVolume" and
// "RaceAmbientVolume" to -80 ("RaceVolume" is no parameter of the game's mixer: that write
// changes nothing and warns). Success. `m_settingsState` is injected.
class ApplyAudioSettingsBehaviorTree final : public ::BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr float OnDecibels = 0.0f;
    static constexpr float OffDecibels = -80.0f;

    std::shared_ptr<SettingsState> m_settingsState;
    std::shared_ptr<::Engine::AudioMixer> m_audioMixer;

    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<ApplyAudioSettingsBehaviorTree>(*this);
    }

protected:
    void Inject(::Engine::DiContainer& container) override;
    ::BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
