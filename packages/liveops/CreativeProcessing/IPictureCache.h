#pragma once

#include <memory>
#include <string>

#include "engine/Render/Texture.h"

namespace SolVendar::LiveOpsSdk {

// Pictures kept between runs, by their address.
class IPictureCache {
public:
    virtual ~IPictureCache() = default;
    // Null when the picture is not kept (or no longer decodes).
    virtual std::shared_ptr<Engine::Texture2D> LoadTexture(const std::string& url) = 0;
    virtual void CacheTexture(const std::string& url, const std::shared_ptr<Engine::Texture2D>& texture) = 0;
};

} // namespace SolVendar::LiveOpsSdk
