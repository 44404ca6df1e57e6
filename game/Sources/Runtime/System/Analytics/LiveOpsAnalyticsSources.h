#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/ShopAnalyticsSources.h"

namespace Engine {
class DiContainer;
}

namespace SolVendar::LiveOpsSdk {
class LiveOps;
}

namespace Client::Runtime {
class ShopState;
}

namespace Client::Runtime::Analytics {

// The shop analytics over ShopState: the shop read at every call; no shop (none fetched yet)
// raises NullReferenceError.
class ShopStateAnalyticsSource final : public IShopAnalyticsSource {
public:
    explicit ShopStateAnalyticsSource(std::shared_ptr<ShopState> state) : m_state(std::move(state)) {}
    std::vector<std::vector<std::string>> SectionProductIds() const override;
    std::string ConfigRef() const override;
    int CatalogId() const override;
    std::vector<std::string> StoreProductIds() const override;

    // The bound IShopAnalyticsSource, else one over the bound ShopState, else none.
    static std::shared_ptr<IShopAnalyticsSource> Resolve(Engine::DiContainer& container);

private:
    std::shared_ptr<ShopState> m_state;
};

// The creatives of the live-operations client, each id in decimal.
class LiveOpsCreativesAnalyticsSource final : public ILiveOpsCreativesSource {
public:
    explicit LiveOpsCreativesAnalyticsSource(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> client) : m_client(std::move(client)) {}
    std::vector<std::string> CreativeIds() const override;

    // The bound ILiveOpsCreativesSource, else one over the bound client, else none.
    static std::shared_ptr<ILiveOpsCreativesSource> Resolve(Engine::DiContainer& container);

private:
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_client;
};

} // namespace Client::Runtime::Analytics
