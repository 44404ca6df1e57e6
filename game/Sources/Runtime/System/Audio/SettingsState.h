#pragma once

#include <string_view>

#include "engine/Core/Event.h"
#include "engine/Storage/ISettingsStore.h"

namespace Client::Runtime {

// The sound and music switches of the settings popup.
// - Created from the stored ints "EnableAudio" and "EnableMusic": a missing key means on,
//   a stored 1 on, any other value off (a value other than 0 or 1 is logged as a warning).
// - Each setter raises AudioSettingsChanged, whatever the value was; nothing is stored until
//   SettingsStateExtensions::SaveSettings runs.
class SettingsState final {
public:
    static constexpr std::string_view EnableAudioKey = "EnableAudio";
    static constexpr std::string_view EnableMusicKey = "EnableMusic";

    // Over the current runtime's stored settings.
    SettingsState();
    explicit SettingsState(const ::Engine::ISettingsStore& settings);

    bool EnableAudio() const noexcept { return m_enableAudio; }
    void SetEnableAudio(bool enabled);
    bool EnableMusic() const noexcept { return m_enableMusic; }
    void SetEnableMusic(bool enabled);

    ::Engine::Event<> AudioSettingsChanged;

private:
    bool m_enableAudio;
    bool m_enableMusic;
};

} // namespace Client::Runtime
