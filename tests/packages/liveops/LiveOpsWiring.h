#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "packages/liveops/Config/LiveOpsEnvironment.h"
#include "packages/liveops/CreativeContainers/ICreativeContainer.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/DataLoading/Events/EventsLoaderResolver.h"
#include "packages/liveops/DataLoading/Events/EventsXCacheUpdatingLoader.h"
#include "packages/liveops/DataLoading/Events/EventsXLoader.h"
#include "packages/liveops/DataLoading/Events/EventsXLoaderRequestTokenProgress.h"
#include "packages/liveops/Initialisation/EventsLoadingInitialisation.h"
#include "packages/liveops/Initialisation/RequestBuildersInitialisation.h"
#include "packages/liveops/LiveOps/LiveOpsVersion.h"
#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"
#include "packages/liveops/Network/Builders/OpenChestRequestBuilder.h"
#include "packages/liveops/Mediators/CreativeModelReceivedMediator.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/Network/Requests/LiveOpsPlatformProvider.h"
#include "packages/liveops/Network/ServerAccessMonitor.h"
#include "packages/liveops/Network/ServerAccessMonitorHttpClientProxy.h"
#include "packages/liveops/RequestHandling/Chests/OpenChestsRequestHandler.h"
#include "packages/liveops/RequestHandling/CompositeResponseDistributor.h"
#include "packages/liveops/RequestHandling/Events/EventsCurrentRequestHandler.h"
#include "packages/liveops/RequestHandling/Init/InitRequestHandler.h"
#include "packages/liveops/RequestHandling/Init/InitResponseDistributor.h"
#include "packages/liveops/RequestHandling/Init/InitResponseHostUrlOverrider.h"
#include "packages/liveops/RequestHandling/PiggyBank/PiggyBankRequestHandler.h"
#include "packages/liveops/RequestHandling/Shop/LoadShopRequestHandler.h"
#include "packages/liveops/User/LiveOpsUser.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {

// The fake service, started before the fixture that wires the client to its address (and
// stopped after it).
struct StartedLiveOpsFake {
    StartedLiveOpsFake() { fake.Start(); }
    Fakes::FakeLiveOpsServer fake;
};

struct WiringIdentifier final : IDeviceUniqueIdentifier {
    std::string GetDeviceUniqueIdentifier() override { return "device-1"; }
};

// What the piggy-bank container was given, nulls included.
struct RecordingCreativeContainer final : ICreativeContainer {
    std::vector<std::shared_ptr<Creative>> Creatives() const override { return creatives; }
    void EnqueueCreative(std::shared_ptr<Creative> creative) override { creatives.push_back(std::move(creative)); }
    void ReleaseCreative(const std::shared_ptr<Creative>&) override {}
    std::vector<std::shared_ptr<Creative>> creatives;
};

// The models a processor was handed, in order.
struct RecordingModelProcessor final : ICreativeProcessor {
    Engine::Task<> DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model) override {
        models.push_back(std::move(model));
        co_return;
    }
    std::vector<std::shared_ptr<CreativeModel>> models;
};

// Stands for the campaigns handler: runs hold its token until the test opens the gate.
class CampaignsStandIn final : public BaseRequestHandler {
public:
    using BaseRequestHandler::BaseRequestHandler;
    void Open() { m_gate.TrySetResult(true); }

protected:
    Engine::Task<> HandleAsync() override { co_await m_gate.Task(); }

private:
    Engine::TaskCompletionSource<bool> m_gate;
};

// The client's pieces wired by hand in the composition root's order, until the facade does
// it: logger and locator, one monitor and one proxy over the live-ops client, the user, the
// builders and creators, the events cache, the handlers and their blocking tokens, the
// mediators and the events chain.
struct LiveOpsWiring {
    LiveOpsWiring(std::shared_ptr<ILiveOpsLogger> logger, const std::filesystem::path& persistentDataPath, std::string baseUrl,
                  LiveOpsEnvironment environment = LiveOpsEnvironment::Staging, std::vector<std::string> overrideHosts = {})
        : logger(logger), http(std::make_shared<EngineHttpClient>(std::optional<std::string>(std::move(baseUrl)), logger)),
          client(std::make_shared<ServerAccessMonitorHttpClientProxy>(http, monitor)),
          user(std::make_shared<LiveOpsUser>(logger)) {
        locator->RegisterService<ILiveOpsLogger>(logger);
        RequestBuildersInitialisation(user, std::string("app-1"), std::string(LiveOpsVersion), std::make_shared<WiringIdentifier>(),
                                      "00:00:00", std::make_shared<LiveOpsPlatformProvider>())
            .Initialise(*locator);
        RequestCreatorsInitialisation().Initialise(*locator);
        eventsCache = std::make_shared<FileDataCache<std::optional<EventsCurrentResponse>>>(
            logger, persistentDataPath / "LiveOps" / "v2" / "eventsX.json");

        init = std::make_shared<InitRequestHandler>(
            true, RequestOrder::Interruption, logger, client,
            std::make_shared<CompositeResponseDistributor<InitResponseWithRequest>>(
                std::vector<std::shared_ptr<IResponseDistributor<InitResponseWithRequest>>>{
                    std::make_shared<InitResponseHostUrlOverrider>(client, logger, environment, std::move(overrideHosts)),
                    std::make_shared<InitResponseDistributor>(user), std::make_shared<InitResponseEventsDistributor>(eventsCache)}),
            locator);
        campaigns = std::make_shared<CampaignsStandIn>(true, RequestOrder::Interruption, logger, client);
        catalog = std::make_shared<LoadShopRequestHandler>(true, RequestOrder::Waiting, logger, client, user, locator);
        piggyBank = std::make_shared<PiggyBankRequestHandler>(true, RequestOrder::Waiting, logger, client, piggyDistributor,
                                                              piggyContainer, locator);
        eventsCurrent = std::make_shared<EventsCurrentRequestHandler>(true, RequestOrder::Waiting, logger, client, eventsCache, locator);
        openChests = std::make_shared<OpenChestsRequestHandler>(true, RequestOrder::Waiting, logger, client, chestsDistributor, locator);

        campaigns->AddBlockingRequestToken(init->RequestToken());
        piggyBank->AddBlockingRequestToken(init->RequestToken());
        eventsCurrent->AddBlockingRequestToken(init->RequestToken());
        catalog->AddBlockingRequestToken(init->RequestToken());
        catalog->AddBlockingRequestToken(campaigns->RequestToken());
        user->SetInstallId("install-1");

        piggyMediator = CreativeModelReceivedProcessorMediator::Create(piggyProcessor, piggyDistributor);
        eventsMediator = EventsCurrentReceivedMediator::Create(eventsCurrent);
        chestsMediator = EventsCurrentReceivedMediator::Create(chestsDistributor);
        EventsLoadingInitialisation(openChests, chestsMediator).Initialise(*locator);

        tokenProgress = std::make_shared<EventsXLoaderRequestTokenProgress>(init->RequestToken(), eventsCache, monitor, logger);
        cacheUpdating = std::make_shared<EventsXCacheUpdatingLoader>(monitor, eventsCurrent, logger);
        tokenProgress->SetNext(cacheUpdating)->SetNext(std::make_shared<EventsXLoader>(eventsCurrent, eventsMediator));
        events = std::make_shared<EventsXDataLoader>(tokenProgress);
    }

    // The locator's events resolver holds the chests handler, which holds the locator: the
    // entry is dropped so that the wiring is freed with the test.
    ~LiveOpsWiring() { locator->RegisterService<EventsLoaderResolver>(nullptr); }
    LiveOpsWiring(const LiveOpsWiring&) = delete;
    LiveOpsWiring& operator=(const LiveOpsWiring&) = delete;

    std::shared_ptr<ILiveOpsLogger> logger;
    std::shared_ptr<ServiceLocator> locator = std::make_shared<ServiceLocator>();
    std::shared_ptr<ServerAccessMonitor> monitor = std::make_shared<ServerAccessMonitor>();
    std::shared_ptr<EngineHttpClient> http;
    std::shared_ptr<IHttpClient> client;
    std::shared_ptr<LiveOpsUser> user;
    std::shared_ptr<FileDataCache<std::optional<EventsCurrentResponse>>> eventsCache;
    std::shared_ptr<RecordingCreativeContainer> piggyContainer = std::make_shared<RecordingCreativeContainer>();
    std::shared_ptr<RecordingModelProcessor> piggyProcessor = std::make_shared<RecordingModelProcessor>();
    std::shared_ptr<PiggyBankCreativeModelsDistributor> piggyDistributor = std::make_shared<PiggyBankCreativeModelsDistributor>();
    std::shared_ptr<OpenChestResponseDistributor> chestsDistributor = std::make_shared<OpenChestResponseDistributor>();

    std::shared_ptr<InitRequestHandler> init;
    std::shared_ptr<CampaignsStandIn> campaigns;
    std::shared_ptr<LoadShopRequestHandler> catalog;
    std::shared_ptr<PiggyBankRequestHandler> piggyBank;
    std::shared_ptr<EventsCurrentRequestHandler> eventsCurrent;
    std::shared_ptr<OpenChestsRequestHandler> openChests;

    std::shared_ptr<CreativeModelReceivedProcessorMediator> piggyMediator;
    std::shared_ptr<EventsCurrentReceivedMediator> eventsMediator;
    std::shared_ptr<EventsCurrentReceivedMediator> chestsMediator;
    std::shared_ptr<EventsXLoaderRequestTokenProgress> tokenProgress;
    std::shared_ptr<EventsXCacheUpdatingLoader> cacheUpdating;
    std::shared_ptr<EventsXDataLoader> events;
};

} // namespace SolVendar::LiveOpsSdk::Testing
