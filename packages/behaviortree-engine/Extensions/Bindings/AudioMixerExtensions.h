#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Audio/AudioMixer.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

// Mixer settings from trees (the audio-settings tree).
namespace Velostra::BehaviorTree::Engine::AudioMixerExtensions {

// Sets the mixer's exposed parameter to the value at every run; Success. A name the mixer
// does not expose changes nothing, logs a warning naming the mixer and the parameter, and
// still gives Success, so the tree goes on. No mixer raises MissingObjectError, a destroyed
// one DestroyedObjectError.
::BehaviorTree::NodePtr SetFloatAsNode(std::shared_ptr<::Engine::AudioMixer> mixer, std::string name, float value);

} // namespace Velostra::BehaviorTree::Engine::AudioMixerExtensions
