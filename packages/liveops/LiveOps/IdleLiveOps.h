#pragma once

#include "packages/liveops/LiveOps/LiveOps.h"

namespace SolVendar::LiveOpsSdk {

// A service with nothing to offer: the start completes at once, the events answer holds no
// event, there are no creatives and the shop is empty; attributes and triggers are logged at
// the Verbose level. The game runs on it until the real client is built.
class IdleLiveOps final : public LiveOps {
public:
    Engine::Task<> Init(const std::string& installId) override;
    Engine::Task<std::shared_ptr<const EventsCurrentResponse>> LoadEvents() override;
    void SetAttribute(const std::string& key, const Engine::Json& value) override;
    void Trigger(const std::string& name, const TriggerArguments& arguments = std::nullopt) override;
    std::vector<std::shared_ptr<Creative>> Creatives() const override { return {}; }
    Engine::Task<> FetchCatalog() override;
    std::shared_ptr<const Shop> CurrentShop() const override { return m_shop; }

private:
    std::shared_ptr<const Shop> m_shop;
};

} // namespace SolVendar::LiveOpsSdk
