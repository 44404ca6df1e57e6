#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "packages/liveops/CreativeProcessing/IPictureCache.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// Pictures as PNG files in one folder (the persistent-data folder + "/LiveOps/Pictures").
// Each address has its own file, named by the SHA-256 of the whole address in hexadecimal
// plus ".png", so the server never picks a file name and two addresses never share a file.
class LiveOpsPictureCache final : public IPictureCache {
public:
    LiveOpsPictureCache(std::filesystem::path picturesCachePath, std::shared_ptr<ILiveOpsLogger> logger);

    std::shared_ptr<Engine::Texture2D> LoadTexture(const std::string& url) override;
    void CacheTexture(const std::string& url, const std::shared_ptr<Engine::Texture2D>& texture) override;

    static std::string PictureFileName(const std::string& url);
    const std::filesystem::path& PicturesCachePath() const noexcept { return m_picturesCachePath; }

private:
    std::filesystem::path m_picturesCachePath;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
