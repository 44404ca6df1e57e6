/*
 * Builds the tree that writes mixer volumes from the two settings switches. Build chains two
 * Switch blocks, effects and then music, and each picks its on or off writes by a condition
 * evaluated during the run. The conditions share ownership of the state they were built with, so a
 * later run sees changed switches without a rebuild.
 */
#include "game/Sources/Runtime/System/Audio/ApplyAudioSettingsBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "packages/behaviortree-engine/Extensions/Bindings/AudioMixerExtensions.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

namespace {

using ::BehaviorTree::NodeList;
using ::BehaviorTree::NodePtr;
namespace Mixer = ::Velostra::BehaviorTree::Engine::AudioMixerExtensions;

// Sets each parameter to `value`.
NodeList SetAll(const std::shared_ptr<::Engine::AudioMixer>& mixer, std::initializer_list<const char*> names, float value) {
    // One write node per name, in list order; the value is fixed at build.
    NodeList nodes;
    for (const char* name : names) nodes.push_back(Mixer::SetFloatAsNode(mixer, name, value));
    return nodes;
}

// `condition` true: the on writes; else the off writes.
NodePtr Switch(std::function<bool()> condition, NodeList on, NodeList off) {
    // The condition goes in front of the on writes, so when it is false that sequence fails before
    // writing anything and the selector moves on to the off writes. The on writes must succeed as
    // well, since a failure among them would also lead to the off branch.
    on.insert(on.begin(), std::make_shared<::BehaviorTree::ConditionNode>(std::move(condition)));
    return std::make_shared<::BehaviorTree::Selector>(NodeList{std::make_shared<::BehaviorTree::Sequence>(std::move(on)),
                                                               std::make_shared<::BehaviorTree::Sequence>(std::move(off))});
}

} // namespace

void ApplyAudioSettingsBehaviorTree::Inject(::Engine::DiContainer& container) {
    if (!m_settingsState) m_settingsState = container.Resolve<SettingsState>();
}

NodePtr ApplyAudioSettingsBehaviorTree::Build() {
    // Checked here so that a missing state stops the build, rather than failing later when a
    // condition dereferences it.
    if (!m_settingsState) throw ::Engine::MissingObjectError("ApplyAudioSettingsBehaviorTree: no settings state.");
    // The local copy lets the conditions capture the state itself instead of `this`, so they don't
    // depend on the component's lifetime.
    const std::shared_ptr<SettingsState> state = m_settingsState;
    const std::shared_ptr<::Engine::AudioMixer> mixer = m_audioMixer;
    // With sounds on and music off, the first block writes "EffectsVolume" = 0, then the second
    // fails its condition and writes -80 to the five names of its off list. The music block runs
    // only after the effects block has succeeded.
    return std::make_shared<::BehaviorTree::Sequence>(NodeList{
        Switch([state] { return state->EnableAudio(); }, SetAll(mixer, {"EffectsVolume"}, OnDecibels),
               SetAll(mixer, {"EffectsVolume"}, OffDecibels)),
        Switch([state] { return state->EnableMusic(); },
               SetAll(mixer, {"MusicVolume", "RaceAmbientVolume", "StreakAmbientVolume", "LobbyAmbientVolume"}, OnDecibels),
               SetAll(mixer, {"MusicVolume", "RaceVolume", "LobbyAmbientVolume", "StreakAmbientVolume", "RaceAmbientVolume"},
                      OffDecibels)),
    });
}

} // namespace Client::Runtime
