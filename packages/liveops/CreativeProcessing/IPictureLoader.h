#pragma once

#include <memory>
#include <string>

#include "engine/Render/Texture.h"
#include "engine/Tasks/Task.h"

namespace SolVendar::LiveOpsSdk {

// Fetches one picture; null when it could not be had.
class IPictureLoader {
public:
    virtual ~IPictureLoader() = default;
    virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadPictureAsync(std::string url) = 0;
};

} // namespace SolVendar::LiveOpsSdk
