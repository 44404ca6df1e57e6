#pragma once

#include "engine/Json/Json.h"

namespace SolVendar::GameServer {

// The answer of a successful init call, kept whole.
struct InitCallResponse {
    Engine::Json body = Engine::Json::object();
};

} // namespace SolVendar::GameServer
