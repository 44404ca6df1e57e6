#pragma once

#include <memory>
#include <string_view>

#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/IHapticsPlugin.h"

namespace SolVendar::GameServer {
class GameServer;
}

namespace Client::Runtime::Haptic {

// The one haptics service of the running application (scene "System_Audio").
// - When awakened it becomes Instance, initialises the plug-in, sets the output level to 1 and
//   registers with the game server (the one injected, else the platform's) a handler for
//   every completed init call, run at once when one has completed: the output level becomes
//   HapticStrength().
// - PlayClip, PlayPreset, PlayConstant do nothing while HapticEnabled is false; otherwise
//   they stop a running vibration first. Stop stops a running one whatever the setting.
// The plug-in is injected (IHapticsPlugin) or set before Awake; the recording Linux stand-in
// otherwise.
class HapticService final : public ::Engine::Behaviour {
public:
    static constexpr std::string_view HapticEnabledKey = "HapticEnabled";
    // Linux is not Android: the strength is the one of the other platforms.
    static constexpr std::string_view HapticStrengthKey = "iOSHapticStrength";

    ::Engine::Ref<DefaultHapticClipsLibrary> m_hapticClipsLibrary;
    std::shared_ptr<IHapticsPlugin> m_plugin;
    std::shared_ptr<SolVendar::GameServer::GameServer> m_gameServer;

    // The service awakened last; empty when none (or destroyed).
    static ::Engine::Ref<HapticService> Instance() { return s_instance; }

    // The stored int "HapticEnabled" is 1 (1 when missing; another value than 0 or 1 is
    // logged and reads as off).
    static bool HapticEnabled();
    // The remote float (1 when missing); a value outside 0..1 is logged and gives 1.
    static float HapticStrength();

    void PlayClip(DefaultHapticClipsLibrary::Clip clip, int fallbackPreset);
    void PlayPreset(int preset);
    void PlayConstant(float amplitude, float frequency, float duration);
    void Stop();
    // Seconds the plug-in gives for its current clip.
    float ClipDuration() const;

    std::shared_ptr<::Engine::Component> Clone() const override;

protected:
    void Inject(::Engine::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void StopIfPlaying();

    ::Engine::Connection m_initCallHandler;
    static inline ::Engine::Ref<HapticService> s_instance;
};

} // namespace Client::Runtime::Haptic
