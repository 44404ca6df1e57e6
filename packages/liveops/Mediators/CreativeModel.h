#pragma once

#include <string>

#include "engine/Json/Json.h"

namespace SolVendar::LiveOpsSdk {

// A received creative as the mediators pass it on; its members come with the creative records.
struct CreativeModel {
    std::string Name;
    Engine::Json Layout;
};

} // namespace SolVendar::LiveOpsSdk
