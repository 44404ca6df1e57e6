/*
 * Stamps a moment together with the pause total and measures elapsed seconds from it.
 */
#include "packages/ads/Config/DateTimeWithPause.h"

namespace SolVendar::Ads {

DateTimeWithPause DateTimeWithPause::UtcNow(float totalPauseTime) { return {Engine::DateTime::UtcNow(), totalPauseTime}; }

double DateTimeWithPause::SecondsPassed(bool includePauseTime, float totalPauseTime) const {
    double seconds = (Engine::DateTime::UtcNow() - Date).TotalSeconds();
    // Stamped at pause 30, read 100 s later at total 50: 100 - (50 - 30) = 80.
    if (!includePauseTime) seconds -= static_cast<double>(totalPauseTime - Pause);
    return seconds;
}

} // namespace SolVendar::Ads
