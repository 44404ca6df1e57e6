#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "packages/ads/AdManager/IAdSlotLoader.h"
#include "packages/ads/Analytics/AdStats.h"
#include "packages/ads/Providers/IAdUnit.h"

namespace Engine {
class Routine;
}

namespace SolVendar::Ads {

class AdManager;

// Requests the configured units of its list one at a time until one loads.
// - A pass starts from the top with a freshly fetched list; a failure moves to the next
//   configured unit; a pass that ends without a load lowers RequestLimit (when set) and starts
//   the back-off wait (one per loader, GetRetryRequestTimeout seconds of real time), after
//   which a new pass starts.
// - A load ends the pass, resets the retry count and gives the slot a new request slot id.
// - Load does nothing while a unit is loading or loaded; a hidden or expired ad loads again.
// - Each unit carries the loader's four handlers once, however often the list is fetched.
// Main thread only; lives as long as its manager.
class AdSlotLoader final : public IAdSlotLoader {
public:
    using FetchFunction = std::function<std::vector<std::shared_ptr<IAdUnit>>()>;

    AdSlotLoader(AdManager& adManager, std::string name, FetchFunction adUnitFetchFunction);
    ~AdSlotLoader() override;

    void Load() override;
    int RetryCount() const override { return retryCount; }
    std::optional<int> RequestLimit() const override { return requestLimit; }
    void SetRequestLimit(std::optional<int> limit) override { requestLimit = limit; }
    bool IsLoading() const override;
    bool IsLoaded() const override;

    const std::string& Name() const noexcept { return name; }
    const std::vector<std::shared_ptr<IAdUnit>>& AdUnits() const noexcept { return adUnits; }
    const AdStats::RequestSlotId& SlotId() const noexcept { return *requestSlotId; }

private:
    void ReloadAdUnits();
    void OnAdUnitLoaded(const AdInfo& adInfo);
    Engine::Routine RetryRequest(std::weak_ptr<bool> alive);

    AdManager& adManager;
    std::string name;
    std::vector<std::shared_ptr<IAdUnit>> adUnits;
    FetchFunction adUnitFetchFunction;
    std::unique_ptr<AdStats::RequestSlotId> requestSlotId;
    int index = -1;
    int retryCount = 0;
    std::optional<int> requestLimit;
    bool retryRequestPending = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace SolVendar::Ads
