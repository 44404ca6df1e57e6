#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scenes/Object.h"

namespace Engine {

class AudioMixer;

// A channel of a mixer that sources play into; its volume follows the mixer's exposed
// parameter named by VolumeParameter (decibels; none: 0 dB).
class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, std::string volumeParameter);

    std::shared_ptr<AudioMixer> Mixer() const { return m_mixer.lock(); }
    const std::string& VolumeParameter() const noexcept { return m_volumeParameter; }
    // The linear gain of the group now (1 at 0 dB, 0 at -80 dB and below).
    float Gain() const;

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    std::weak_ptr<AudioMixer> m_mixer;
    std::string m_volumeParameter;
};

// A mixer asset with named exposed parameters (volumes in decibels and the like).
// SetFloat on a name that is not exposed changes nothing and returns false; ClearFloat puts
// a parameter back to its default.
class AudioMixer final : public Object {
public:
    explicit AudioMixer(std::string name);

    // Declares an exposed parameter with its default value.
    void ExposeParameter(std::string name, float defaultValue);
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);

    // Adds a group whose volume follows `volumeParameter` (exposed with 0 dB when new). The
    // mixer must be held by a shared pointer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter = {});
    // Groups whose name contains `subPath` (all for an empty one).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    struct Parameter {
        float value;
        float defaultValue;
    };
    std::map<std::string, Parameter, std::less<>> m_parameters;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
};

} // namespace Engine
