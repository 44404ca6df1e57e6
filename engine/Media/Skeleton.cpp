/*
 * Plays named animations on numbered tracks by timing alone and records the calls made.
 * SetAnimation and AddAnimation fill a track's current entry and queue, and Update advances the
 * current entries, raises Complete and promotes queued ones. Entries are shared pointers, so a
 * caller can keep one after its track has moved on.
 */
#include "engine/Media/Skeleton.h"

#include <fmt/format.h>

namespace Engine {

float SkeletonData::Duration(std::string_view animation) const {
    auto it = animationDurations.find(animation);
    // An unknown name counts as one second long, the same length used when there is no skeleton
    // data.
    return it != animationDurations.end() ? it->second : 1.0f;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    m_calls.push_back(fmt::format("SetAnimation {} {} {}", track, animation, loop ? "loop" : "once"));
    float duration = m_data ? m_data->Duration(animation) : 1.0f;
    auto entry = std::make_shared<TrackEntry>(track, std::string(animation), loop, duration, 0.0f);
    Track& t = m_tracks[track];
    t.current = entry;
    // Setting an animation also discards whatever was waiting behind the old one.
    t.queue.clear();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    m_calls.push_back(fmt::format("AddAnimation {} {} {} {}", track, animation, loop ? "loop" : "once", delay));
    float duration = m_data ? m_data->Duration(animation) : 1.0f;
    auto entry = std::make_shared<TrackEntry>(track, std::string(animation), loop, duration, delay);
    Track& t = m_tracks[track];
    // On an idle track the entry becomes current at once, and its delay plays no part.
    if (!t.current)
        t.current = entry;
    else
        t.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    m_calls.push_back(fmt::format("ClearTrack {}", track));
    m_tracks.erase(track);
}

void AnimationState::ClearTracks() {
    m_calls.push_back("ClearTracks");
    m_tracks.clear();
}

void AnimationState::Reinitialize() {
    m_calls.push_back("Initialize");
    m_tracks.clear();
    m_timeScale = 1.0f;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    auto it = m_tracks.find(track);
    return it == m_tracks.end() ? nullptr : it->second.current;
}

void AnimationState::Update(float seconds) {
    float dt = seconds * m_timeScale;
    if (dt <= 0.0f) return;
    // Snapshot: Complete handlers may set or clear tracks.
    std::vector<int> tracks;
    for (const auto& [index, _] : m_tracks) tracks.push_back(index);
    for (int index : tracks) {
        // Looked up anew for each index, since a handler run for an earlier track may have erased
        // this one.
        auto it = m_tracks.find(index);
        if (it == m_tracks.end() || !it->second.current) continue;
        // This copy keeps the entry alive even if a handler clears the track.
        std::shared_ptr<TrackEntry> entry = it->second.current;
        float before = entry->m_time;
        entry->m_time += dt;
        float d = entry->m_duration;
        int ends = 0;
        // With no length there is nothing to divide by: the entry completes on its first update,
        // and a looping one again on each later update.
        if (d <= 0.0f)
            ends = entry->m_completions == 0 ? 1 : (entry->m_loop ? 1 : 0);
        else if (entry->m_loop)
            ends = static_cast<int>(entry->m_time / d) - static_cast<int>(before / d);
        else
            ends = before < d && entry->m_time >= d ? 1 : 0;
        for (int i = 0; i < ends; ++i) {
            ++entry->m_completions;
            entry->Complete.SafeInvoke(*entry);
            Complete.SafeInvoke(*entry);
        }
        // The handlers may have changed the map, so the old iterator cannot be trusted, and a
        // replaced entry must not promote the new queue.
        it = m_tracks.find(index);
        if (it == m_tracks.end() || it->second.current != entry || it->second.queue.empty()) continue;
        std::shared_ptr<TrackEntry> next = it->second.queue.front();
        // The delay runs from the end of a one-shot entry but from the start of a looping one.
        // After a one-shot of length 2, a delay of 0.5 means 2.5.
        float startAt = (d > 0.0f && !entry->m_loop ? d : 0.0f) + next->m_delay;
        if (entry->m_time >= startAt && (entry->m_completions > 0 || entry->m_loop)) {
            it->second.queue.erase(it->second.queue.begin());
            it->second.current = next;
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    m_calls.push_back("Apply");
    // Both sides log the call; no pose is computed.
    skeleton.m_calls.push_back("Apply");
}

void Skeleton::SetSkin(std::string_view name) {
    m_skin = std::string(name);
    m_calls.push_back(fmt::format("SetSkin {}", name));
}

void Skeleton::SetToSetupPose() {
    // Only the full reset is counted; SetSlotsToSetupPose just records its call.
    ++m_resets;
    m_calls.push_back("SetToSetupPose");
}

void Skeleton::SetSlotsToSetupPose() { m_calls.emplace_back("SetSlotsToSetupPose"); }

} // namespace Engine
