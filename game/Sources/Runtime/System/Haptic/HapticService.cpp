/*
 * Puts the player's setting and the remotely configured strength between the game and the haptics
 * plug-in. Awake prepares the plug-in and subscribes to init calls, which refresh the output
 * level. Each play method then checks the setting, stops what is running and forwards to the
 * plug-in. Before a plug-in is present, these calls do nothing.
 */
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"

#include <cmath>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/ISettingsStore.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime::Haptic {

bool HapticService::HapticEnabled() {
    const int value = ::Engine::Runtime::Current().Settings().GetInt(HapticEnabledKey, 1);
    if (value != 0 && value != 1)
        ::Engine::Log::Warning("Stored setting {} holds {}; only 1 switches haptics on, so they are off.", HapticEnabledKey,
                               value);
    return value == 1;
}

float HapticService::HapticStrength() {
    const float strength = SolVendar::SDK::RemoteConfig().GetFloatWithExplicitDefaultValue(HapticStrengthKey, 1.0f);
    // NaN passes both range comparisons, so it needs the separate finite check.
    if (!std::isfinite(strength) || strength < 0.0f || strength > 1.0f) {
        ::Engine::Log::Error("Remote haptic strength {} is outside 0..1; using 1.", strength);
        return 1.0f;
    }
    return strength;
}

// Copies only the library and the dependencies; the init-call subscription is left out, and a
// clone makes its own in Awake.
std::shared_ptr<::Engine::Component> HapticService::Clone() const {
    auto copy = std::make_shared<HapticService>();
    copy->m_hapticClipsLibrary = m_hapticClipsLibrary;
    copy->m_plugin = m_plugin;
    copy->m_gameServer = m_gameServer;
    return copy;
}

// Keeps what was set beforehand, and a missing binding leaves null, which Awake replaces with a
// default.
void HapticService::Inject(::Engine::DiContainer& container) {
    if (!m_plugin) m_plugin = container.TryResolve<IHapticsPlugin>();
    if (!m_gameServer) m_gameServer = container.TryResolve<SolVendar::GameServer::GameServer>();
}

void HapticService::Awake() {
    s_instance = ::Engine::Ref<HapticService>(this);
    if (!m_plugin) m_plugin = std::make_shared<LinuxHapticsPlugin>();
    m_plugin->Initialize();
    // Must precede the registration below: the handler may run at once, and this call would then
    // overwrite the remote strength with 1.
    m_plugin->SetOutputLevel(1.0f);
    SolVendar::GameServer::GameServer& server = m_gameServer ? *m_gameServer : SolVendar::SDK::GameServer();
    m_initCallHandler = server.RegisterInitCallHandler(
        [plugin = m_plugin](const SolVendar::GameServer::InitCallResponse&) { plugin->SetOutputLevel(HapticStrength()); });
}

// Without this the server could go on calling the handler after the service is destroyed.
void HapticService::OnDestroy() { m_initCallHandler.Disconnect(); }

void HapticService::StopIfPlaying() {
    if (m_plugin && m_plugin->IsPlaying()) m_plugin->Stop();
}

void HapticService::PlayClip(DefaultHapticClipsLibrary::Clip clip, int fallbackPreset) {
    if (!m_plugin || !HapticEnabled()) return;
    StopIfPlaying();
    // Stays null when there is no library or the library lacks the clip; the plug-in still gets
    // the call, with the fallback preset already set.
    std::shared_ptr<HapticClip> asset;
    if (DefaultHapticClipsLibrary* library = m_hapticClipsLibrary.Get()) asset = library->GetClip(clip);
    // Looping and fallback are set before PlayClip so that they apply to this clip, not to the
    // next one.
    m_plugin->SetLooping(false);
    m_plugin->SetFallbackPreset(fallbackPreset);
    m_plugin->PlayClip(asset);
}

void HapticService::PlayPreset(int preset) {
    if (!m_plugin || !HapticEnabled()) return;
    StopIfPlaying();
    m_plugin->PlayPreset(preset);
}

void HapticService::PlayConstant(float amplitude, float frequency, float duration) {
    if (!m_plugin || !HapticEnabled()) return;
    StopIfPlaying();
    m_plugin->PlayConstant(amplitude, frequency, duration);
}

void HapticService::Stop() { StopIfPlaying(); }

// Gives 0 while there is no plug-in.
float HapticService::ClipDuration() const { return m_plugin ? m_plugin->GetClipDuration() : 0.0f; }

} // namespace Client::Runtime::Haptic
