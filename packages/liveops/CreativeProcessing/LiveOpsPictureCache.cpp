/*
 * Turns a picture's address into a file name and passes each load or store to a PictureDataCache
 * built for that one call. No decoded picture is kept here, so loading one address twice reads and
 * decodes its file twice. An IoError from the file cache reaches the caller.
 */
#include "packages/liveops/CreativeProcessing/LiveOpsPictureCache.h"

#include "engine/Core/Errors.h"
#include "engine/Crypto/Crypto.h"
#include "packages/liveops/CreativeProcessing/PictureDataCache.h"

namespace SolVendar::LiveOpsSdk {

LiveOpsPictureCache::LiveOpsPictureCache(std::filesystem::path picturesCachePath, std::shared_ptr<ILiveOpsLogger> logger)
    : m_picturesCachePath(std::move(picturesCachePath)), m_logger(std::move(logger)) {
    if (!m_logger) throw Engine::ArgumentNullError("The picture cache needs a logger.");
}

std::string LiveOpsPictureCache::PictureFileName(const std::string& url) {
    // The 32-byte digest gives 64 hex digits, so a name has 68 characters however long the address
    // is.
    return Engine::Crypto::ToHex(Engine::Crypto::Sha256(url)) + ".png";
}

std::shared_ptr<Engine::Texture2D> LiveOpsPictureCache::LoadTexture(const std::string& url) {
    return PictureDataCache(PictureFileName(url), m_picturesCachePath, m_logger).LoadData();
}

void LiveOpsPictureCache::CacheTexture(const std::string& url, const std::shared_ptr<Engine::Texture2D>& texture) {
    PictureDataCache(PictureFileName(url), m_picturesCachePath, m_logger).CacheData(texture);
}

} // namespace SolVendar::LiveOpsSdk
