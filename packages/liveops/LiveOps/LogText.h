#pragma once

#include "engine/Net/Http/LogText.h"

// The client logs outside text as the engine does (engine/Net/Http/LogText.h).
namespace SolVendar::LiveOpsSdk {
namespace LogText = ::Engine::LogText;
}
