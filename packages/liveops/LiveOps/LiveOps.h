#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/Network/Data/EventModels.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Shop/ShopResult.h"
#include "packages/liveops/Popup/Creative.h"
#include "packages/liveops/User/TriggerRequest.h"

namespace SolVendar::LiveOpsSdk {

using TriggerArguments = std::optional<std::map<std::string, Engine::Json>>;

class ILastingCreativeLoader;

// The live-operations client as the game uses it. The real client and the stand-ins plug in
// behind this one interface.
// - Init ends when the service's init request has been answered; LoadEvents gives the current
//   events (from the service or its cache; null: no answer). Both may fault.
// - SetAttribute goes to the service with the next request; Trigger queues a named trigger
//   for the campaigns request and gives its delivery (none when nothing was queued).
// - FetchCatalog loads the shop catalogue; Shop is the last one fetched (null before).
//   LoadShopAsync loads it too and gives it with whether the catalogue call succeeded.
// - LoadPiggyBankCreativesAsync asks for the piggy bank and gives its creatives once they are
//   ready (popup of type Piggy, icon of type PiggyIcon; empty when the service has no bank).
class LiveOps {
public:
    virtual ~LiveOps() = default;

    virtual Engine::Task<> Init(const std::string& installId) = 0;
    virtual Engine::Task<std::shared_ptr<const EventsCurrentResponse>> LoadEvents() = 0;
    virtual void SetAttribute(const std::string& key, const Engine::Json& value) = 0;
    virtual std::optional<TriggerRequest> Trigger(const std::string& name, const TriggerArguments& arguments = std::nullopt) = 0;
    virtual std::vector<std::shared_ptr<Creative>> Creatives() const = 0;
    virtual Engine::Task<> FetchCatalog() = 0;
    virtual Engine::Task<ShopResult> LoadShopAsync() = 0;
    virtual Engine::Task<std::vector<std::shared_ptr<Creative>>> LoadPiggyBankCreativesAsync() = 0;
    virtual std::shared_ptr<const Shop> CurrentShop() const = 0;
    // The lasting creatives' loader; none from a client that has none (or before its Init).
    virtual std::shared_ptr<ILastingCreativeLoader> LastingCreativeLoader() const { return nullptr; }
    // The service's user id and the client's debug log lines; a stand-in may ignore both.
    virtual void SetUserId(const std::string& userId) { (void)userId; }
    virtual void SetDebugLogsEnabled(bool enabled) { (void)enabled; }

    virtual void SetProcessDelegate(std::shared_ptr<ILiveOpsProcessDelegate> processDelegate) { m_delegate = std::move(processDelegate); }
    virtual std::shared_ptr<ILiveOpsProcessDelegate> ProcessDelegate() const { return m_delegate; }

    // (sender, creative) when a campaign creative is ready to show.
    Engine::Event<LiveOps&, std::shared_ptr<Creative>> CreativeReceived;

private:
    std::shared_ptr<ILiveOpsProcessDelegate> m_delegate;
};

} // namespace SolVendar::LiveOpsSdk
