#pragma once

#include <filesystem>
#include <memory>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Shop/IShopCache.h"

namespace SolVendar::LiveOpsSdk {

// The last catalogue on the device: "/LiveOps/shop.json" under the persistent-data folder,
// replaced whole and atomically (no catalogue: the JSON null). Both lines go through Log.
class ShopCache final : public IShopCache {
public:
    // The current runtime's folder.
    explicit ShopCache(std::shared_ptr<ILiveOpsLogger> logger);
    ShopCache(std::shared_ptr<ILiveOpsLogger> logger, const std::filesystem::path& persistentDataPath);

    ShopPtr LoadShop() override;
    void CacheShop(const ShopPtr& shop) override;

    const std::filesystem::path& FilePath() const noexcept { return m_filePath; }

private:
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::filesystem::path m_filePath;
};

} // namespace SolVendar::LiveOpsSdk
