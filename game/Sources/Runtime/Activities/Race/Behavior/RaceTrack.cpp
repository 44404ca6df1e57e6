/*
 * Turns a stage's level goal into a distance on the track and pairs racers with the views that
 * draw them. Both functions keep no state and read the view and the stage they are given at each
 * call.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceTrack.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"

namespace Client::Runtime::RaceTrack {

float Step(const RaceScreenView& view, const StageConfiguration* stage) {
    const int levels = stage ? stage->WinCompleteLevels : 0;
    if (levels <= 0) {
        Engine::Log::Error("Race track: the stage needs {} levels; the cars stay at the start", levels);
        return 0.0f;
    }
    // With the start at y 2, the end at y 12 and 5 levels, one step is 2 units; an end below the
    // start gives a negative step.
    const float height = Engine::Deref(view.TrackEnd(), "TrackEnd").Position().y - Engine::Deref(view.TrackStart(), "TrackStart").Position().y;
    return height / static_cast<float>(levels);
}

std::vector<Lane> Lanes(const RaceScreenView& view, const RaceStage& stage) {
    std::vector<Lane> lanes;
    std::string missing;
    const auto& views = view.Racers();
    for (const auto& [key, racer] : stage.Racers) {
        if (!racer) continue;
        // The racer's key is the index of its view: with 3 views, key 5 is out of range and, like
        // a key whose view is unset, goes to the missing list.
        if (key >= 0 && static_cast<std::size_t>(key) < views.size() && views[static_cast<std::size_t>(key)]) {
            lanes.push_back({views[static_cast<std::size_t>(key)], racer});
        } else {
            missing += (missing.empty() ? "" : ", ") + std::to_string(key);
        }
    }
    if (!missing.empty())
        Engine::Log::Error("Race track: {} lanes for {} racers; racers {} are not shown", views.size(), stage.Racers.size(), missing);
    return lanes;
}

} // namespace Client::Runtime::RaceTrack
