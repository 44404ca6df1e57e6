#include "packages/liveops/Network/Requests/UtcOffset.h"

#include "engine/Time/Clock.h"
#include "engine/Time/DateTime.h"

namespace SolVendar::LiveOpsSdk::UtcOffset {

std::string Text(const Engine::TimeSpan& offset) { return offset.ToString(); }

std::string Current() {
    const Engine::IClock& clock = Engine::Clock::Get();
    return Text(clock.UtcOffsetOfLocal(clock.Now()));
}

} // namespace SolVendar::LiveOpsSdk::UtcOffset
