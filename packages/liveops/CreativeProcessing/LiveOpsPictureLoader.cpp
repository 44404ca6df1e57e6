/*
 * Reduces the result of a picture download to a texture or null, so a caller such as
 * PictureCreativeModelProcessor learns that a picture is missing but not why.
 */
#include "packages/liveops/CreativeProcessing/LiveOpsPictureLoader.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

LiveOpsPictureLoader::LiveOpsPictureLoader(std::shared_ptr<PictureDownloader> pictureDownloader)
    : m_pictureDownloader(std::move(pictureDownloader)) {
    if (!m_pictureDownloader) throw Engine::ArgumentNullError("The picture loader needs a picture downloader.");
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> LiveOpsPictureLoader::LoadPictureAsync(std::string url) {
    const PictureWebRequest request = co_await m_pictureDownloader->DownloadPictureAsync(std::move(url));
    co_return request.Succeeded() ? request.texture : nullptr;
}

} // namespace SolVendar::LiveOpsSdk
