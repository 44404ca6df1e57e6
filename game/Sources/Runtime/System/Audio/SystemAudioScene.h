#pragma once

#include <memory>
#include <string_view>

#include "engine/Audio/AudioMixer.h"
#include "engine/Scenes/SceneRegistry.h"

namespace Client::Runtime::SystemAudioScene {

inline constexpr std::string_view Name = "System_Audio";

// The exposed mixer parameters of the five channels (attenuation in decibels, 0 by default).
inline constexpr std::string_view EffectsVolume = "EffectsVolume";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view LobbyAmbientVolume = "LobbyAmbientVolume";
inline constexpr std::string_view RaceAmbientVolume = "RaceAmbientVolume";
inline constexpr std::string_view StreakAmbientVolume = "StreakAmbientVolume";

// The game's mixer: a group per channel whose volume is that channel's parameter, and no
// other exposed parameter.
std::shared_ptr<::Engine::AudioMixer> CreateMixer();

// Builds the long-lived audio scene:
// - "PlayOneShotEffect": the audio player, its five channel sources as children, each routed
//   to its mixer group, and a sound list with a made-in-code clip for every id;
// - "AudioSettings": the mixer apply tree, run once at start and on every change of the
//   switches (AudioSettingsChangedRunner);
// - "HapticService": the haptics service with the built-in clip library;
// - "BackgroundMusic": the background-music tree, run by a SceneActiveRunner with the scene
//   that has just become active.
// When the load completes, the audio and haptics installers run on the application context
// (every scene resolves the player, the switches and the haptic player from there).
void Build(::Engine::SceneBuildContext& context);

// Registers Build under "System_Audio".
void Register(::Engine::SceneRegistry& registry);

} // namespace Client::Runtime::SystemAudioScene
