/*
 * Reads and writes one picture file, sorting the ways a load can fail into those the caller can
 * recover from and those it must hear about. A missing, oversized or undecodable file loads as
 * null, which lets PictureCreativeModelProcessor download the picture and store it over the old
 * file. A file that exists but cannot be read throws instead. The checks in LoadData run from
 * cheap to costly, with the full decode last.
 */
#include "packages/liveops/CreativeProcessing/PictureDataCache.h"

#include <span>
#include <string_view>
#include <system_error>

#include "engine/Core/Errors.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Render/PixelImage.h"
#include "packages/liveops/Downloading/PictureDownloader.h"

namespace SolVendar::LiveOpsSdk {

PictureDataCache::PictureDataCache(std::string pictureFileName, std::filesystem::path cacheDirectory,
                                   std::shared_ptr<ILiveOpsLogger> logger)
    : m_pictureFileName(std::move(pictureFileName)), m_cacheDirectory(std::move(cacheDirectory)), m_logger(std::move(logger)) {
    if (!m_logger) throw Engine::ArgumentNullError("The picture data cache needs a logger.");
    if (m_pictureFileName.empty()) throw Engine::ArgumentError("The picture data cache needs a file name.");
}

std::shared_ptr<Engine::Texture2D> PictureDataCache::LoadData() {
    const std::filesystem::path path = Path();
    const Engine::FileReadResult read = Engine::AtomicFile::Read(path);
    // Tested before Ok(), so that a plain cache miss is not reported as a read error.
    if (read.Missing()) {
        if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][Pictures] Picture data not found in cache: " + path.string());
        return nullptr;
    }
    if (!read.Ok()) throw Engine::IoError("Picture cache file " + path.string() + " cannot be read: " + read.error);

    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(read.content.data()), read.content.size());
    // A file kept from a download of wider bounds is not decoded (nor deleted).
    if (const auto size = Engine::ImageCodec::ReadSize(bytes); size && !PictureDownloader::FitsTheBounds(size->width, size->height)) {
        m_logger->LogError("[SVDLiveOps][Pictures] Picture data in cache is too large to decode: " + path.string());
        return nullptr;
    }
    // The 2x2 size is a placeholder that LoadImage replaces with the picture's own.
    auto texture = std::make_shared<Engine::Texture2D>(2, 2, m_pictureFileName);
    if (!texture->LoadImage(bytes)) {
        // A damaged file would otherwise be served as a 2x2 picture for good.
        std::error_code error;
        // The error_code overload does not throw, so a file that cannot be removed still loads as
        // null.
        std::filesystem::remove(path, error);
        m_logger->LogError("[SVDLiveOps][Pictures] Picture data in cache does not decode and is deleted: " + path.string());
        return nullptr;
    }
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][Pictures] Picture data loaded: " + path.string());
    return texture;
}

void PictureDataCache::CacheData(const std::shared_ptr<Engine::Texture2D>& texture) {
    if (!texture) throw Engine::ArgumentNullError("The picture data cache needs a texture to cache.");
    const std::filesystem::path path = Path();
    // A folder that already exists is no error. This overload throws
    // std::filesystem::filesystem_error when the folder cannot be made.
    std::filesystem::create_directories(m_cacheDirectory);
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    const Engine::FileWriteResult written =
        Engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!written) throw Engine::IoError("Picture cache file " + path.string() + " cannot be written: " + written.error);
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][Pictures] Picture data cached: " + path.string());
}

} // namespace SolVendar::LiveOpsSdk
