/*
 * Fetches a picture over the web client and turns the body into a texture. DownloadPictureAsync
 * sends the request and passes a successful body to Decode, which checks the size in the header
 * before decoding any pixels. A missing texture is the single sign of failure, whether the request
 * or the decoding went wrong.
 */
#include "packages/liveops/Downloading/PictureDownloader.h"

#include <span>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Net/WebClient.h"
#include "engine/Render/PixelImage.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

PictureDownloader::PictureDownloader(std::shared_ptr<ILiveOpsLogger> logger, Engine::WebClient& web, Engine::WebRequestLimits limits)
    : m_logger(std::move(logger)), m_web(web), m_limits(limits) {
    if (!m_logger) throw Engine::ArgumentNullError("The picture downloader needs a logger.");
}

Engine::Task<PictureWebRequest> PictureDownloader::DownloadPictureAsync(std::string url) {
    Engine::WebRequest request;
    request.url = url;
    request.limits = m_limits;
    PictureWebRequest finished;
    finished.response = co_await m_web.SendAsync(std::move(request));
    // A successful answer with an undecodable body leaves the texture null, so it is logged below
    // as a failed download.
    if (finished.response.result == Engine::WebResult::Success) finished.texture = Decode(url, finished.response.body);
    if (finished.Succeeded()) {
        if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][Pictures] Picture data downloaded: " + LogText::Escaped(url));
    } else {
        m_logger->LogError("[SVDLiveOps][Pictures] Picture data download failed: " + LogText::Escaped(url));
    }
    co_return finished;
}

bool PictureDownloader::FitsTheBounds(int width, int height) noexcept {
    // Both limits are needed: 4096 x 1024 x 4 is exactly 16 MiB and passes, while 4096 x 4096 x 4
    // is 64 MiB and fails although each side fits.
    return width <= MaxPictureDimension && height <= MaxPictureDimension &&
           std::int64_t{width} * std::int64_t{height} * 4 <= MaxPictureBytes;
}

std::shared_ptr<Engine::Texture2D> PictureDownloader::Decode(const std::string& url, const std::string& body) const {
    // A view of the body without a copy, so it is valid only while the body lives.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    const auto size = Engine::ImageCodec::ReadSize(bytes);
    if (!size) return nullptr;
    if (!FitsTheBounds(size->width, size->height)) {
        Engine::Log::Error("Picture {}: refused an image of {}x{} pixels.", LogText::Escaped(url), size->width, size->height);
        return nullptr;
    }
    auto texture = std::make_shared<Engine::Texture2D>(2, 2, url);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

} // namespace SolVendar::LiveOpsSdk
