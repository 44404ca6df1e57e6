#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Net/WebRequest.h"
#include "engine/Render/Texture.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace Engine {
class WebClient;
}

namespace SolVendar::LiveOpsSdk {

// A finished picture request: the answer, and the decoded texture when it succeeded.
struct PictureWebRequest {
    Engine::WebResponse response;
    std::shared_ptr<Engine::Texture2D> texture;

    bool Succeeded() const noexcept { return texture != nullptr; }
};

// Fetches one picture as a texture, in one attempt.
// - The request keeps `limits` (the engine's defaults: connect 10 s, total 30 s, 16 MiB); a
//   time-out is a failed request.
// - Only a PNG or JPEG of at most MaxPictureDimension pixels a side and at most
//   MaxPictureBytes decoded (4 bytes a pixel), read from its header before decoding, becomes a
//   texture; anything else fails like a broken download (logged).
// - Logs "[SVDLiveOps][Pictures] Picture data downloaded: <url>" through Log, or "...
//   Picture data download failed: <url>" through LogError; returns the request either way.
// The downloader must outlive its tasks.
class PictureDownloader {
public:
    static constexpr int MaxPictureDimension = 4096;
    // 2048 x 2048 pixels: twice a full-screen picture.
    static constexpr std::int64_t MaxPictureBytes = std::int64_t{16} << 20;

    // Whether an image of `width` x `height` pixels decodes within both bounds.
    static bool FitsTheBounds(int width, int height) noexcept;

    PictureDownloader(std::shared_ptr<ILiveOpsLogger> logger, Engine::WebClient& web, Engine::WebRequestLimits limits = {});

    Engine::Task<PictureWebRequest> DownloadPictureAsync(std::string url);

private:
    std::shared_ptr<Engine::Texture2D> Decode(const std::string& url, const std::string& body) const;

    std::shared_ptr<ILiveOpsLogger> m_logger;
    Engine::WebClient& m_web;
    Engine::WebRequestLimits m_limits;
};

} // namespace SolVendar::LiveOpsSdk
