#pragma once

namespace SolVendar::LiveOpsSdk {

// Interruption: a run while one is in progress is dropped. Waiting: it waits its turn.
enum class RequestOrder { Interruption = 0, Waiting = 1 };

} // namespace SolVendar::LiveOpsSdk
