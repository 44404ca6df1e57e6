#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"

namespace Engine {

// What a skeleton asset offers: its animations (with their durations) and skins.
struct SkeletonData {
    std::map<std::string, float, std::less<>> animationDurations; // seconds
    std::vector<std::string> skins{"default"};
    // Duration of an animation; 1 second for a name the data does not list.
    float Duration(std::string_view animation) const;
};

// One animation playing on one track.
class TrackEntry final {
public:
    TrackEntry(int track, std::string animation, bool loop, float duration, float delay)
        : m_track(track), m_animation(std::move(animation)), m_loop(loop), m_duration(duration), m_delay(delay) {}

    int TrackIndex() const noexcept { return m_track; }
    const std::string& Animation() const noexcept { return m_animation; }
    bool Loop() const noexcept { return m_loop; }
    void SetLoop(bool loop) noexcept { m_loop = loop; }
    float Duration() const noexcept { return m_duration; }
    float TrackTime() const noexcept { return m_time; }
    float Delay() const noexcept { return m_delay; }
    // Completed loops (or 1 once a non-looping animation reached its end).
    int Completions() const noexcept { return m_completions; }

    // Raised at every end of the animation (each loop of a looping one).
    Event<TrackEntry&> Complete;

private:
    friend class AnimationState;
    int m_track;
    std::string m_animation;
    bool m_loop;
    float m_duration;
    float m_delay;
    float m_time = 0.0f;
    int m_completions = 0;
};

// The animations playing on tracks. SetAnimation replaces a track's animation at once,
// AddAnimation queues one after the current one ends (after `delay` seconds). Update moves
// time on and raises Complete at each end; a finished non-looping animation stays on its
// track (holding its last pose) until replaced or a queued one follows.
class Skeleton;

class AnimationState final {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);

    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // Back to a fresh state of the same data: no tracks, time scale 1; recorded as "Initialize".
    void Reinitialize();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    float TimeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale) noexcept { m_timeScale = scale; }
    void Update(float seconds);
    // Poses `skeleton` with the current tracks; recorded as "Apply" on both.
    void Apply(Skeleton& skeleton);

    // Raised with every entry's Complete.
    Event<TrackEntry&> Complete;
    // "SetAnimation 0 idle loop", "AddAnimation 0 win once 0.5", "ClearTrack 0", ...
    const std::vector<std::string>& Calls() const noexcept { return m_calls; }

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<const SkeletonData> m_data;
    std::map<int, Track> m_tracks;
    float m_timeScale = 1.0f;
    std::vector<std::string> m_calls;
};

// The bones and attachments, here only the skin and the pose resets asked for.
class Skeleton final {
public:
    const std::string& Skin() const noexcept { return m_skin; }
    void SetSkin(std::string_view name);
    void SetToSetupPose();
    void SetSlotsToSetupPose();
    int SetupPoseResets() const noexcept { return m_resets; }
    const std::vector<std::string>& Calls() const noexcept { return m_calls; }

private:
    friend class AnimationState;
    std::string m_skin = "default";
    int m_resets = 0;
    std::vector<std::string> m_calls;
};

} // namespace Engine
