#pragma once

#include <functional>

#include "engine/Time/DateTime.h"

namespace SolVendar::Ads {

// A moment with the application's total pause time (seconds) at that moment, so that time
// spent in the background can be left out of a later measure.
struct DateTimeWithPause {
    Engine::DateTime Date;
    float Pause = 0.0f;

    // {UTC now, the pause total now}.
    static DateTimeWithPause UtcNow(float totalPauseTime);
    // Seconds from Date to UTC now; without the pause time accumulated since the stamp
    // (totalPauseTime - Pause) unless includePauseTime.
    double SecondsPassed(bool includePauseTime, float totalPauseTime) const;
};

} // namespace SolVendar::Ads
