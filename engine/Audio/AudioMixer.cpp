/*
 * Keeps named mixer values and turns a group's decibel value into a linear gain. A group stores
 * only its parameter's name and asks the mixer each time, so a SetFloat is heard at the next Gain
 * call. The mixer owns its groups, and they point back weakly, so neither keeps the other alive in
 * a cycle.
 */
#include "engine/Audio/AudioMixer.h"

#include <cmath>

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, std::string volumeParameter)
    : Object(std::move(name)), m_mixer(std::move(mixer)), m_volumeParameter(std::move(volumeParameter)) {}

float AudioMixerGroup::Gain() const {
    auto mixer = m_mixer.lock();
    float db = 0.0f;
    // A group whose mixer is gone, or that follows no exposed parameter, plays at full level.
    if (!mixer || m_volumeParameter.empty() || !mixer->GetFloat(m_volumeParameter, db)) return 1.0f;
    if (db <= -80.0f) return 0.0f;
    // -20 dB gives 0.1 and 0 dB gives 1; values above 0 amplify, with no upper limit.
    return std::pow(10.0f, db / 20.0f);
}

AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {}

void AudioMixer::ExposeParameter(std::string name, float defaultValue) {
    // Exposing a name again replaces both its default and its current value.
    m_parameters[std::move(name)] = {defaultValue, defaultValue};
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    it->second.value = it->second.defaultValue;
    return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    // A parameter already exposed keeps its value, so several groups can follow the same one.
    if (!volumeParameter.empty() && !m_parameters.count(volumeParameter)) ExposeParameter(volumeParameter, 0.0f);
    std::weak_ptr<AudioMixer> self = std::static_pointer_cast<AudioMixer>(shared_from_this());
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), self, std::move(volumeParameter));
    m_groups.push_back(group);
    return group;
}

// A plain, case-sensitive search of the name, not a path lookup; results come in the order the
// groups were added.
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& g : m_groups)
        if (subPath.empty() || g->Name().find(subPath) != std::string::npos) found.push_back(g);
    return found;
}

} // namespace Engine
