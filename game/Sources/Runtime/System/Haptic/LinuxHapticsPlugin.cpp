/*
 * Keeps a text log of the calls made to it and reduces playback to one number, the monotonic time
 * in nanoseconds at which the current play ends. The play methods log themselves, set the clip
 * length and hand their seconds to PlayFor, which moves that end time; IsPlaying just compares the
 * clock with it, so no timer or thread is involved. An end time of 0 stands for idle.
 */
#include "game/Sources/Runtime/System/Haptic/IHapticsPlugin.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Time/Clock.h"

namespace Client::Runtime::Haptic {

namespace {

long long NowNs() { return ::Engine::Clock::Get().Monotonic().count(); }

} // namespace

void LinuxHapticsPlugin::Initialize() { m_calls.push_back("Initialize"); }

void LinuxHapticsPlugin::SetOutputLevel(float level) {
    m_calls.push_back(fmt::format("SetOutputLevel {}", level));
    m_outputLevel = level;
}

void LinuxHapticsPlugin::SetFallbackPreset(int preset) { m_calls.push_back(fmt::format("SetFallbackPreset {}", preset)); }

// Logged and nothing more: looping does not extend the end time set by PlayFor.
void LinuxHapticsPlugin::SetLooping(bool looping) { m_calls.push_back(fmt::format("SetLooping {}", looping)); }

void LinuxHapticsPlugin::PlayClip(const std::shared_ptr<HapticClip>& clip) {
    m_calls.push_back("PlayClip " + (clip ? clip->name : std::string("<none>")));
    m_clipDuration = clip ? clip->duration : 0.0f;
    PlayFor(m_clipDuration);
}

void LinuxHapticsPlugin::PlayPreset(int preset) {
    m_calls.push_back(fmt::format("PlayPreset {}", preset));
    // Cleared so that GetClipDuration does not go on reporting an earlier clip.
    m_clipDuration = 0.0f;
    PlayFor(0.1f);
}

void LinuxHapticsPlugin::PlayConstant(float amplitude, float frequency, float duration) {
    m_calls.push_back(fmt::format("PlayConstant {} {} {}", amplitude, frequency, duration));
    m_clipDuration = 0.0f;
    PlayFor(duration);
}

void LinuxHapticsPlugin::Stop() {
    m_calls.push_back("Stop");
    m_playingUntilNs = 0;
}

bool LinuxHapticsPlugin::IsPlaying() const { return NowNs() < m_playingUntilNs; }

float LinuxHapticsPlugin::GetClipDuration() const { return m_clipDuration; }

void LinuxHapticsPlugin::PlayFor(float seconds) {
    // Written as a negated comparison so that NaN is caught too; infinity is turned away because
    // it cannot be converted to an integer.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        m_playingUntilNs = 0;
        return;
    }
    // Widened to double before scaling to keep the nanoseconds close: 0.1f becomes 100000001.
    m_playingUntilNs = NowNs() + static_cast<long long>(static_cast<double>(seconds) * 1e9);
}

} // namespace Client::Runtime::Haptic
