/*
 * Assembles a live-ops client from its real parts, with recording doubles at the ends where
 * creatives come out. Handlers send through one monitored HTTP client and pass their responses to
 * distributors; mediators then carry models from the distributors to the recording processors. The
 * handlers share one user, one locator and one events cache, so what one response changes can be
 * seen by the next request. Construction follows the dependencies, and destruction first clears
 * two locator entries that would otherwise keep the object graph alive.
 */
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
#include "packages/liveops/Expiration/SequentialOffersCurrentPositionsExpiration.h"
#include "packages/liveops/Initialisation/EventsLoadingInitialisation.h"
#include "packages/liveops/Initialisation/RequestBuildersInitialisation.h"
#include "packages/liveops/LastingCreativeLoader/LastingCreativeLoader.h"
#include "packages/liveops/LiveOps/LiveOpsVersion.h"
#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"
#include "packages/liveops/Network/Builders/OpenChestRequestBuilder.h"
#include "packages/liveops/Mediators/CreativeModelReceivedMediator.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/Network/Requests/LiveOpsPlatformProvider.h"
#include "packages/liveops/Network/ServerAccessMonitor.h"
#include "packages/liveops/Network/ServerAccessMonitorHttpClientProxy.h"
#include "packages/liveops/RequestHandling/Campaigns/CampaignCreativesDistributor.h"
#include "packages/liveops/RequestHandling/Campaigns/CampaignCreativesReceivedTriggerDistributor.h"
#include "packages/liveops/RequestHandling/Campaigns/SequentialOfferCurrentPositionResponseDistributor.h"
#include "packages/liveops/RequestHandling/Campaigns/TriggerRequestHandler.h"
#include "packages/liveops/RequestHandling/Chests/OpenChestsRequestHandler.h"
#include "packages/liveops/RequestHandling/CompositeResponseDistributor.h"
#include "packages/liveops/RequestHandling/Events/EventsCurrentRequestHandler.h"
#include "packages/liveops/RequestHandling/Init/InitRequestHandler.h"
#include "packages/liveops/RequestHandling/Init/InitResponseDistributor.h"
#include "packages/liveops/RequestHandling/Init/InitResponseHostUrlOverrider.h"
#include "packages/liveops/RequestHandling/PiggyBank/PiggyBankRequestHandler.h"
#include "packages/liveops/RequestHandling/Shop/LoadShopRequestHandler.h"
#include "packages/liveops/Trigger/ITime.h"
#include "packages/liveops/Trigger/TriggersFacade.h"
#include "packages/liveops/User/LiveOpsUser.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {

// The fake service, started before the fixture that wires the client to its address (and
// stopped after it).
struct StartedLiveOpsFake {
    // Starting in the constructor lets a fixture that lists this base first read the fake's
    // address while its later bases and members are being initialised.
    StartedLiveOpsFake() { fake.Start(); }
    Fakes::FakeLiveOpsServer fake;
};

// A constant id keeps request bodies the same on every machine.
struct WiringIdentifier final : IDeviceUniqueIdentifier {
    std::string GetDeviceUniqueIdentifier() override { return "device-1"; }
};

// What the piggy-bank container was given, nulls included.
struct RecordingCreativeContainer final : ICreativeContainer {
    std::vector<std::shared_ptr<Creative>> Creatives() const override { return creatives; }
    void EnqueueCreative(std::shared_ptr<Creative> creative) override { creatives.push_back(std::move(creative)); }
    // Does nothing, so a creative stays in the list after its release and a test can still find
    // it.
    void ReleaseCreative(const std::shared_ptr<Creative>&) override {}
    std::vector<std::shared_ptr<Creative>> creatives;
};

// The models a processor was handed, in order.
struct RecordingModelProcessor final : ICreativeProcessor {
    // The model is taken by value, so the coroutine owns its pointer whatever the caller does with
    // its own.
    Engine::Task<> DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model) override {
        models.push_back(std::move(model));
        co_return;
    }
    std::vector<std::shared_ptr<CreativeModel>> models;
};

// The client's pieces wired by hand in the composition root's order (the product's wiring is
// LiveOpsComposition), for the tests of single handlers that need what the client keeps
// inside (the locator, the monitor, recording processors): logger and locator, one monitor and one proxy over the live-ops client, the user, the
// builders and creators, the events cache, the lasting loader, the handlers (the campaigns
// call with its four distributors) and their blocking tokens, the triggers facade, the
// mediators (recording processors) and the events chain.
struct LiveOpsWiring {
    // Members are initialised in declaration order, not in the order of this list: locator and
    // monitor come from their default initialisers before http and client. That is why the proxy
    // can be given a monitor that the list doesn't mention.
    LiveOpsWiring(std::shared_ptr<ILiveOpsLogger> logger, const std::filesystem::path& persistentDataPath, std::string baseUrl,
                  LiveOpsEnvironment environment = LiveOpsEnvironment::Staging, std::vector<std::string> overrideHosts = {})
        : logger(logger), http(std::make_shared<EngineHttpClient>(std::optional<std::string>(std::move(baseUrl)), logger)),
          client(std::make_shared<ServerAccessMonitorHttpClientProxy>(http, monitor)),
          user(std::make_shared<LiveOpsUser>(logger)) {
        locator->RegisterService<ILiveOpsLogger>(logger);
        // The offset is a fixed text rather than the machine's own, so request bodies don't depend
        // on the time zone the test runs in.
        RequestBuildersInitialisation(user, std::string("app-1"), std::string(LiveOpsVersion), std::make_shared<WiringIdentifier>(),
                                      "00:00:00", std::make_shared<LiveOpsPlatformProvider>())
            .Initialise(*locator);
        RequestCreatorsInitialisation().Initialise(*locator);
        // This one instance goes to the init distributor, the events handler and the first loader
        // of the events chain. Separate instances would each have their own view of the same file.
        eventsCache = std::make_shared<FileDataCache<std::optional<EventsCurrentResponse>>>(
            logger, persistentDataPath / "LiveOps" / "v2" / "eventsX.json");

        // An init response has three consumers: the host overrider, the user and the events cache.
        // The overrider gets the same proxy that the other handlers send through, so a host it
        // changes there applies to them as well.
        init = std::make_shared<InitRequestHandler>(
            true, RequestOrder::Interruption, logger, client,
            std::make_shared<CompositeResponseDistributor<InitResponseWithRequest>>(
                std::vector<std::shared_ptr<IResponseDistributor<InitResponseWithRequest>>>{
                    std::make_shared<InitResponseHostUrlOverrider>(client, logger, environment, std::move(overrideHosts)),
                    std::make_shared<InitResponseDistributor>(user), std::make_shared<InitResponseEventsDistributor>(eventsCache)}),
            locator);
        // Must exist before the campaigns handler, which takes this loader's response distributor
        // as one of its four.
        lasting = std::make_shared<LastingCreativeLoader>(logger, persistentDataPath);
        // Kept as a member as well as being given to a campaigns distributor, so a test can look
        // at the positions that a campaigns response left behind.
        positions = std::make_shared<SequentialOffersCurrentPositionsExpiration>(
            std::make_shared<FileDataCache<SequentialOffersCurrentPositionsData>>(
                logger, persistentDataPath / SequentialOffersCurrentPositionsDataFilePath),
            logger, std::make_shared<LiveOpsTime>());
        // Init and campaigns use the Interruption order, while the other four handlers use
        // Waiting; a test of overlapping calls has to expect different behaviour from the two
        // groups.
        campaigns = std::make_shared<TriggerRequestHandler>(
            true, RequestOrder::Interruption, user, logger, client,
            std::make_shared<CompositeResponseDistributor<LiveOpsCampaignsResponse>>(
                std::vector<std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>>>{
                    campaignsDistributor, lasting->CampaignsResponseDistributor(),
                    std::make_shared<CampaignCreativesReceivedTriggerDistributor>(locator),
                    std::make_shared<SequentialOfferCurrentPositionResponseDistributor>(positions, logger)}),
            locator);
        triggers = std::make_shared<TriggersFacade>(campaigns, user, logger);
        // Registered under the interface, because the locator finds an entry only by the exact
        // type it was registered with. The facade was given the campaigns handler, which was given
        // the locator, so the destructor drops this entry too.
        locator->RegisterService<ITriggersFacade>(triggers);
        catalog = std::make_shared<LoadShopRequestHandler>(true, RequestOrder::Waiting, logger, client, user, locator);
        // Gets two outlets: the distributor, which leads through the mediator to piggyProcessor,
        // and the recording container.
        piggyBank = std::make_shared<PiggyBankRequestHandler>(true, RequestOrder::Waiting, logger, client, piggyDistributor,
                                                              piggyContainer, locator);
        eventsCurrent = std::make_shared<EventsCurrentRequestHandler>(true, RequestOrder::Waiting, logger, client, eventsCache, locator);
        openChests = std::make_shared<OpenChestsRequestHandler>(true, RequestOrder::Waiting, logger, client, chestsDistributor, locator);

        // Blocking tokens can be linked only now that the handlers exist. Campaigns, piggy bank,
        // current events and catalog are tied to the init request, and the catalog also to
        // campaigns. The chests handler gets no blocking token, so it doesn't depend on init in
        // this wiring.
        campaigns->AddBlockingRequestToken(init->RequestToken());
        piggyBank->AddBlockingRequestToken(init->RequestToken());
        eventsCurrent->AddBlockingRequestToken(init->RequestToken());
        catalog->AddBlockingRequestToken(init->RequestToken());
        catalog->AddBlockingRequestToken(campaigns->RequestToken());
        // Set by hand so that a request built before any init response already carries an install
        // id.
        user->SetInstallId("install-1");

        // Create also hands the mediator to both distributors, so this call is what connects them
        // to their processors. Without it the models they receive would have no route to
        // campaignProcessor and piggyProcessor.
        creativesMediator = CreativeModelReceivedMediator::Create(campaignProcessor, piggyProcessor, campaignsDistributor, piggyDistributor);
        lastingMediator = CreativeModelReceivedProcessorMediator::Create(lastingProcessor, lasting->CreativeReceiver());
        // Two objects of the same class, since a mediator keeps the last response of its own
        // receiver: one for current events, one for opened chests.
        eventsMediator = EventsCurrentReceivedMediator::Create(eventsCurrent);
        chestsMediator = EventsCurrentReceivedMediator::Create(chestsDistributor);
        // Needs the finished chests handler and its mediator, and leaves in the locator the
        // resolver entry that the destructor clears.
        EventsLoadingInitialisation(openChests, chestsMediator).Initialise(*locator);

        tokenProgress = std::make_shared<EventsXLoaderRequestTokenProgress>(init->RequestToken(), eventsCache, monitor, logger);
        cacheUpdating = std::make_shared<EventsXCacheUpdatingLoader>(monitor, eventsCurrent, logger);
        // Links the loaders in the order written: token progress, cache updating, then the plain
        // loader. The last one has no field of its own here, and EventsXDataLoader below is given
        // just the head of the chain.
        tokenProgress->SetNext(cacheUpdating)->SetNext(std::make_shared<EventsXLoader>(eventsCurrent, eventsMediator));
        events = std::make_shared<EventsXDataLoader>(tokenProgress);
    }

    // The locator's events resolver holds the chests handler, which holds the locator: the
    // entry is dropped so that the wiring is freed with the test.
    ~LiveOpsWiring() {
        // Registering null replaces the stored pointer and so releases the service. The key itself
        // remains, and a later lookup gives null instead of throwing.
        locator->RegisterService<EventsLoaderResolver>(nullptr);
        locator->RegisterService<ITriggersFacade>(nullptr);
    }
    // A copy would share the locator, and whichever object was destroyed first would clear the
    // entries under the other.
    LiveOpsWiring(const LiveOpsWiring&) = delete;
    LiveOpsWiring& operator=(const LiveOpsWiring&) = delete;

    std::shared_ptr<ILiveOpsLogger> logger;
    std::shared_ptr<ServiceLocator> locator = std::make_shared<ServiceLocator>();
    // Declared ahead of client, whose initialiser uses it. The events chain is given the same
    // monitor, so it sees the server access recorded by the proxy.
    std::shared_ptr<ServerAccessMonitor> monitor = std::make_shared<ServerAccessMonitor>();
    std::shared_ptr<EngineHttpClient> http;
    // The proxy around http. Handlers are given this one; a call made on http directly goes past
    // the monitor.
    std::shared_ptr<IHttpClient> client;
    std::shared_ptr<LiveOpsUser> user;
    std::shared_ptr<FileDataCache<std::optional<EventsCurrentResponse>>> eventsCache;
    // The recording doubles and distributors are created by default initialisers, so the
    // constructor body can pass them on in whatever order the handlers need them.
    std::shared_ptr<RecordingCreativeContainer> piggyContainer = std::make_shared<RecordingCreativeContainer>();
    std::shared_ptr<RecordingModelProcessor> piggyProcessor = std::make_shared<RecordingModelProcessor>();
    std::shared_ptr<PiggyBankCreativeModelsDistributor> piggyDistributor = std::make_shared<PiggyBankCreativeModelsDistributor>();
    std::shared_ptr<OpenChestResponseDistributor> chestsDistributor = std::make_shared<OpenChestResponseDistributor>();
    std::shared_ptr<CampaignCreativesDistributor> campaignsDistributor = std::make_shared<CampaignCreativesDistributor>();
    std::shared_ptr<RecordingModelProcessor> campaignProcessor = std::make_shared<RecordingModelProcessor>();
    std::shared_ptr<RecordingModelProcessor> lastingProcessor = std::make_shared<RecordingModelProcessor>();
    std::shared_ptr<LastingCreativeLoader> lasting;
    std::shared_ptr<SequentialOffersCurrentPositionsExpiration> positions;
    std::shared_ptr<TriggersFacade> triggers;

    std::shared_ptr<InitRequestHandler> init;
    std::shared_ptr<TriggerRequestHandler> campaigns;
    std::shared_ptr<LoadShopRequestHandler> catalog;
    std::shared_ptr<PiggyBankRequestHandler> piggyBank;
    std::shared_ptr<EventsCurrentRequestHandler> eventsCurrent;
    std::shared_ptr<OpenChestsRequestHandler> openChests;

    std::shared_ptr<CreativeModelReceivedMediator> creativesMediator;
    std::shared_ptr<CreativeModelReceivedProcessorMediator> lastingMediator;
    std::shared_ptr<EventsCurrentReceivedMediator> eventsMediator;
    std::shared_ptr<EventsCurrentReceivedMediator> chestsMediator;
    // The head of the events chain, kept with its concrete type so a test can call it without
    // going through events.
    std::shared_ptr<EventsXLoaderRequestTokenProgress> tokenProgress;
    std::shared_ptr<EventsXCacheUpdatingLoader> cacheUpdating;
    std::shared_ptr<EventsXDataLoader> events;
};

} // namespace SolVendar::LiveOpsSdk::Testing
