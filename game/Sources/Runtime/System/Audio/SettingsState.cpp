/*
 * Loads both switches once, at construction, and answers from memory afterwards, so a later change
 * in the store goes unnoticed here. Both setters raise one shared event, which does not tell which
 * switch was set.
 */
#include "game/Sources/Runtime/System/Audio/SettingsState.h"

#include "engine/App/Runtime.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Core/Log.h"

namespace Client::Runtime {

namespace {

bool ReadSwitch(const ::Engine::ISettingsStore& settings, std::string_view key) {
    if (!settings.HasKey(key)) return true;
    const int value = settings.GetInt(key, 1);
    if (value != 0 && value != 1)
        ::Engine::Log::Warning("Stored setting {} holds {}; only 1 switches it on, so it reads as off.", key, value);
    return value == 1;
}

} // namespace

SettingsState::SettingsState() : SettingsState(::Engine::Runtime::Current().Settings()) {}

SettingsState::SettingsState(const ::Engine::ISettingsStore& settings)
    : m_enableAudio(ReadSwitch(settings, EnableAudioKey)), m_enableMusic(ReadSwitch(settings, EnableMusicKey)) {}

void SettingsState::SetEnableAudio(bool enabled) {
    // Assigned before the event is raised, so a handler that reads the switch back gets the new
    // value.
    m_enableAudio = enabled;
    AudioSettingsChanged.Invoke();
}

void SettingsState::SetEnableMusic(bool enabled) {
    m_enableMusic = enabled;
    AudioSettingsChanged.Invoke();
}

} // namespace Client::Runtime
