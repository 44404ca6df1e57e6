#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Render/Texture.h"
#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// One picture kept as a PNG file, cacheDirectory/pictureFileName.
// - LoadData: the decoded file ("Picture data loaded: <path>"), or null when there is none
//   ("Picture data not found in cache: <path>"). A file that no longer decodes is deleted,
//   logged as an error, and loads as null; one past the picture bounds of PictureDownloader
//   is kept but not decoded (logged, null). An unreadable file throws IoError.
// - CacheData: creates the folder, writes the texture as PNG atomically (replacing an older
//   file; "Picture data cached: <path>"); a failed write throws IoError.
class PictureDataCache final : public IDataCache<std::shared_ptr<Engine::Texture2D>> {
public:
    PictureDataCache(std::string pictureFileName, std::filesystem::path cacheDirectory, std::shared_ptr<ILiveOpsLogger> logger);

    std::shared_ptr<Engine::Texture2D> LoadData() override;
    void CacheData(const std::shared_ptr<Engine::Texture2D>& texture) override;

    std::filesystem::path Path() const { return m_cacheDirectory / m_pictureFileName; }

private:
    std::string m_pictureFileName;
    std::filesystem::path m_cacheDirectory;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
