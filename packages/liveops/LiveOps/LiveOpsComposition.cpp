// The composition root: LiveOpsClient::Init's steps, each creating what it names and handing
// it its collaborators, in this fixed order.
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Assets/AssetBundleCache.h"
#include "engine/Core/Errors.h"
#include "engine/Net/WebClient.h"
#include "engine/Storage/Resources.h"
#include "packages/liveops/CreativeProcessing/CreativeProcessor.h"
#include "packages/liveops/DeviceUniqueIdentifier/DeviceUniqueIdentifier.h"
#include "packages/liveops/Downloading/LiveOpsCompositeDownloader.h"
#include "packages/liveops/Downloading/LiveOpsQueuedDownloader.h"
#include "packages/liveops/Initialisation/EventsLoadingInitialisation.h"
#include "packages/liveops/Initialisation/RequestBuildersInitialisation.h"
#include "packages/liveops/LastingCreativeLoader/LastingCreativeLoaderQueue.h"
#include "packages/liveops/LiveOps/EngineLiveOpsLogger.h"
#include "packages/liveops/LiveOps/ForwardingProcessDelegate.h"
#include "packages/liveops/LiveOps/LiveOpsClient.h"
#include "packages/liveops/LiveOps/LiveOpsComposition.h"
#include "packages/liveops/LiveOps/LiveOpsVersion.h"
#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/Network/Requests/UtcOffset.h"
#include "packages/liveops/Network/ServerAccessMonitor.h"
#include "packages/liveops/Network/ServerAccessMonitorHttpClientProxy.h"
#include "packages/liveops/Popup/LayoutInteractivity/LastingCreativeLayoutInteractivityFabric.h"
#include "packages/liveops/Popup/LayoutInteractivity/LiveOpsLayoutInteractivityFabric.h"
#include "packages/liveops/Popup/LayoutInteractivity/PiggyBankLayoutInteractivityFabric.h"
#include "packages/liveops/RequestHandling/Campaigns/TriggerRequestHandler.h"
#include "packages/liveops/RequestHandling/Chests/OpenChestsRequestHandler.h"
#include "packages/liveops/RequestHandling/CompositeResponseDistributor.h"
#include "packages/liveops/RequestHandling/Events/EventsCurrentRequestHandler.h"
#include "packages/liveops/RequestHandling/Init/InitRequestHandler.h"
#include "packages/liveops/RequestHandling/Init/InitResponseDistributor.h"
#include "packages/liveops/RequestHandling/Init/InitResponseHostUrlOverrider.h"
#include "packages/liveops/RequestHandling/PiggyBank/PiggyBankRequestHandler.h"
#include "packages/liveops/RequestHandling/PlatformBlockerRequestHandler.h"
#include "packages/liveops/RequestHandling/Shop/LoadShopRequestHandler.h"
#include "packages/liveops/Trigger/TriggersFacade.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

namespace {

// The strings are joined before the path is made because the constants begin with a slash. Joining
// with the path operator would let such an absolute right side replace the left: "/data/app" and
// "/LiveOps/Pictures" would give "/LiveOps/Pictures" instead of "/data/app/LiveOps/Pictures".
std::filesystem::path InPersistentData(std::string_view path) {
    return std::filesystem::path(Engine::Runtime::Current().App().PersistentDataPath().string() + std::string(path));
}

} // namespace

// Builds the object graph in locals and in `c`, fills the client's fields along the way and hands
// `c` to m_composition at the end. A null httpClient, liveFileDownloader or triggersFacade means
// that the built-in one is made. The step order matters: later steps use objects of earlier ones,
// and requests start in the middle, at steps 20-22.
void LiveOpsClient::BuildComposition(const std::string& installId, std::shared_ptr<IHttpClient> httpClient,
                                     std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                                     std::shared_ptr<ITriggersFacade> triggersFacade) {
    auto c = std::make_unique<LiveOpsComposition>();
    // One engine web client serves the HTTP client, the asset bundle downloader and the picture
    // downloader.
    Engine::WebClient& web = Engine::Runtime::Current().Local<Engine::WebClient>();

    // 1-3. Registry, device identifier, logger.
    auto serviceLocator = std::make_shared<LiveOpsSdk::ServiceLocator>();
    c->deviceUniqueIdentifier = std::make_shared<DeviceUniqueIdentifier>();
    // The logger starts with the switch the game may have set before Init. Until step 19 copies it
    // to m_logger, it is reached through this local.
    auto logger = std::make_shared<EngineLiveOpsLogger>(m_liveOpsLogsEnabled);
    serviceLocator->RegisterService<ILiveOpsLogger>(logger);

    // 4-6. Configuration, monitor, base address; both failures end Init before any request.
    const std::optional<std::string> configText = Engine::Resources::LoadText(LiveOpsConfig::ResourceName);
    if (!configText)
        throw Engine::InvalidOperationError("[SVDLiveOps] The configuration resource \"" + std::string(LiveOpsConfig::ResourceName) +
                                            "\" is missing.");
    c->config = LiveOpsConfig::FromText(*configText);
    auto monitor = std::make_shared<ServerAccessMonitor>();
    const LiveOpsEnvironment environment = m_liveOpsProxy->Environment();
    // The address matters only to the built-in HTTP client. When the caller supplies a client, a
    // failed lookup is ignored and the build goes on without an address; otherwise the error is
    // passed on.
    try {
        c->baseAddress = c->config.UrlForEnvironment(environment);
    } catch (const Engine::InvalidOperationError&) {
        if (!httpClient) throw;
    }
    // Covers the lookup that succeeds but yields nothing usable. An address of "" ends Init here
    // when no client was supplied, and is accepted when one was.
    if (!httpClient && (!c->baseAddress || c->baseAddress->empty()))
        throw Engine::InvalidOperationError("[SVDLiveOps] The configuration has no address for the environment.");

    // 7. The client and its monitoring proxy; every handler gets the proxy.
    if (!httpClient) httpClient = std::make_shared<EngineHttpClient>(web, c->baseAddress, logger);
    c->httpClient = httpClient;
    // A supplied client is wrapped just like the built-in one, so the monitor that GameStart asks
    // for its first report is attached in both cases. Passing the inner client to a handler would
    // bypass that monitor.
    c->clientProxy = std::make_shared<ServerAccessMonitorHttpClientProxy>(httpClient, monitor);
    const std::shared_ptr<IHttpClient>& client = c->clientProxy;

    // 8-9. User, campaign container.
    auto user = std::make_shared<LiveOpsSdk::LiveOpsUser>(logger);
    auto creativeContainer = std::make_shared<CreativeContainer>();
    // The handler captures `this`, so the connection is kept in a field. Both connection fields
    // are declared last in the class and are therefore destroyed before its other fields.
    m_creativeReceived = creativeContainer->CreativeReceived.Connect(
        [this](CreativeContainer&, const std::shared_ptr<Creative>& creative) { LiveOpsUserOnCreativeReceived(creative); });

    // 10. The lasting creative loader behind its request queue.
    c->lastingCreativeLoader = std::make_shared<LiveOpsSdk::LastingCreativeLoader>(logger);
    // The container belongs to the lasting loader and is only borrowed here; steps 26 to 31 use it
    // for files in use, expiry, layout and processing.
    c->lastingCreativeContainer = c->lastingCreativeLoader->LastingCreativeContainer();
    // The game gets the queue through LastingCreativeLoader(), while the wiring below uses the
    // inner loader, whose distributor and receiver are needed in steps 13 and 31.
    m_lastingCreativeLoader = std::make_shared<LastingCreativeLoaderQueue>(c->lastingCreativeLoader, logger);

    // 11. Piggy-bank container, distributors.
    auto piggyBankCreativeContainer = std::make_shared<LiveOpsSdk::PiggyBankCreativeContainer>();
    c->piggyBankCreativeModelsDistributor = std::make_shared<PiggyBankCreativeModelsDistributor>();
    c->campaignCreativesDistributor = std::make_shared<CampaignCreativesDistributor>();
    // Takes the registry rather than the triggers facade, which does not exist until step 23.
    c->campaignCreativesReceivedTriggerDistributor = std::make_shared<CampaignCreativesReceivedTriggerDistributor>(serviceLocator);
    c->openChestResponseDistributor = std::make_shared<OpenChestResponseDistributor>();

    // 12. Sequential offers' positions and the clock.
    c->sequentialOffersCache = std::make_shared<FileDataCache<SequentialOffersCurrentPositionsData>>(
        logger, InPersistentData(SequentialOffersCurrentPositionsDataFilePath));
    // One clock is shared by the offers' expiry, the lasting creatives' expiry and the three
    // processors, so they all judge time by the same source.
    c->time = std::make_shared<LiveOpsTime>();
    // The same expiration object goes to the distributor on the next line and to the campaign
    // layout fabric in steps 24-25, so both sides work on one set of positions and one cache file.
    c->sequentialOffersExpiration = std::make_shared<SequentialOffersCurrentPositionsExpiration>(c->sequentialOffersCache, logger, c->time);
    c->sequentialOfferPositionDistributor = std::make_shared<SequentialOfferCurrentPositionResponseDistributor>(c->sequentialOffersExpiration, logger);

    // 13-14. The creatives-received trigger distributor under its own class; the campaigns
    // answer composite.
    serviceLocator->RegisterService<CampaignCreativesReceivedTriggerDistributor>(c->campaignCreativesReceivedTriggerDistributor);
    // The trigger handler accepts a single distributor, so the four that take part in a campaigns
    // answer are bundled. A further consumer of that answer is added to this list.
    c->campaignsResponseDistributor = std::make_shared<CompositeResponseDistributor<LiveOpsCampaignsResponse>>(
        std::vector<std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>>>{
            c->campaignCreativesDistributor, c->lastingCreativeLoader->CampaignsResponseDistributor(),
            c->campaignCreativesReceivedTriggerDistributor, c->sequentialOfferPositionDistributor});

    // 15. Request bodies.
    c->platformProvider = std::make_shared<LiveOpsPlatformProvider>(m_platform);
    const std::optional<std::string> appId = m_liveOpsProxy->AppId();
    c->utcOffset = UtcOffset::Current();
    // The builders get the user object and not its values: the install id is set only at step 20,
    // which is still ahead of the first request.
    RequestBuildersInitialisation(user, appId, std::string(LiveOpsVersion), c->deviceUniqueIdentifier, c->utcOffset, c->platformProvider)
        .Initialise(*serviceLocator);
    RequestCreatorsInitialisation().Initialise(*serviceLocator);

    // 16-17. Events cache, init answer distributor.
    c->eventsCache = std::make_shared<LiveOpsComposition::EventsCache>(logger, InPersistentData(EventXCacheFilePath));
    // The host overrider is given the same proxy that the handlers send through, not the inner
    // client.
    c->initResponseDistributor = std::make_shared<CompositeResponseDistributor<InitResponseWithRequest>>(
        std::vector<std::shared_ptr<IResponseDistributor<InitResponseWithRequest>>>{
            std::make_shared<InitResponseHostUrlOverrider>(client, logger, environment, c->config.overrideHosts),
            std::make_shared<InitResponseDistributor>(user), std::make_shared<InitResponseEventsDistributor>(c->eventsCache)});

    // 18. Request handlers, each with its token free.
    m_initializationRequestHandler = std::make_shared<PlatformBlockerRequestHandler>(
        std::make_shared<InitRequestHandler>(true, RequestOrder::Interruption, logger, client, c->initResponseDistributor, serviceLocator),
        c->platformProvider, logger);
    m_sendTriggersRequestHandler = std::make_shared<TriggerRequestHandler>(true, RequestOrder::Interruption, user, logger, client,
                                                                           c->campaignsResponseDistributor, serviceLocator);
    m_loadShopRequestHandler = std::make_shared<LoadShopRequestHandler>(true, RequestOrder::Waiting, logger, client, user, serviceLocator);
    m_piggyBankRequestHandler =
        std::make_shared<PiggyBankRequestHandler>(true, RequestOrder::Waiting, logger, client, c->piggyBankCreativeModelsDistributor,
                                                  piggyBankCreativeContainer, serviceLocator);
    // This handler is stored unwrapped on purpose of the wiring below: step 33 casts it to its
    // receiver interface.
    m_eventsCurrentRequestHandler =
        std::make_shared<EventsCurrentRequestHandler>(true, RequestOrder::Waiting, logger, client, c->eventsCache, serviceLocator);
    m_openChestRequestHandler = std::make_shared<OpenChestsRequestHandler>(true, RequestOrder::Waiting, logger, client,
                                                                           c->openChestResponseDistributor, serviceLocator);

    // 19. ConfigureRequestHandlers: init gates triggers, piggy bank, catalogue and events; the
    // catalogue also waits for the triggers; chests wait for nothing.
    const auto initToken = m_initializationRequestHandler->RequestToken();
    // The tokens are linked before anything is invoked, so the stored triggers started at step 22
    // already have init as a blocker.
    m_sendTriggersRequestHandler->AddBlockingRequestToken(initToken);
    m_piggyBankRequestHandler->AddBlockingRequestToken(initToken);
    m_loadShopRequestHandler->AddBlockingRequestToken(initToken);
    // The catalogue has two blockers. If init has finished while a trigger request is still under
    // way, it goes on waiting for the second one.
    m_loadShopRequestHandler->AddBlockingRequestToken(m_sendTriggersRequestHandler->RequestToken());
    m_eventsCurrentRequestHandler->AddBlockingRequestToken(initToken);

    // The facade's fields from here on: a request started below may already use them.
    m_serviceLocator = serviceLocator;
    m_logger = logger;
    m_serverAccessMonitor = monitor;
    m_liveOpsUser = user;
    m_creativeContainer = creativeContainer;
    m_piggyBankCreativeContainer = piggyBankCreativeContainer;

    // 20-22. Install id, the init call, the stored triggers behind it.
    user->SetInstallId(installId);
    m_initializationRequestHandler->Invoke();
    // One Invoke is made however many triggers are stored: with three in the queue the handler is
    // started once, and with none it is not started.
    if (!user->TriggerQueue().empty()) m_sendTriggersRequestHandler->Invoke();

    // 23. Triggers facade.
    m_triggersFacade = triggersFacade ? std::move(triggersFacade)
                                      : std::make_shared<LiveOpsSdk::TriggersFacade>(m_sendTriggersRequestHandler, user, logger);
    serviceLocator->RegisterService<ITriggersFacade>(m_triggersFacade);

    // 24-25. App links, the campaign interactivity.
    auto appLinkInvoker = std::make_shared<LiveOpsSdk::AppLinkInvoker>();
    m_appLinkInvoked =
        appLinkInvoker->AppLinkInvoked().Connect([this](IAppLinkInvoker&, const std::string& link) { OnAppLinkInvokerOnAppLinkInvoked(link); });
    m_appLinkInvoker = appLinkInvoker;
    // Serves the campaign creatives directly and is also wrapped by the lasting creatives' fabric
    // in step 31.
    c->layoutInteractivityFabric =
        std::make_shared<LiveOpsLayoutInteractivityFabric>(m_triggersFacade, logger, m_appLinkInvoker, c->sequentialOffersExpiration);

    // 26-27. Files in use, lasting creatives' expiry.
    c->filesInUse = std::make_shared<CompositeLiveOpsFilesInUse>(
        std::vector<std::shared_ptr<ILiveOpsFilesInUse>>{creativeContainer, c->lastingCreativeContainer, piggyBankCreativeContainer});
    // The container is passed dereferenced, so the composition's own pointer is what keeps it
    // available to the expiry object.
    c->lastingCreativeContainerExpiration =
        std::make_unique<LastingCreativeContainerExpiration>(*c->lastingCreativeContainer, c->time, logger);

    // 28-29. Asset bundles, the file downloader.
    c->assetBundleDownloader = std::make_shared<AssetBundleDownloader>(logger, web, Engine::AssetBundleCache::InPersistentData());
    c->liveOpsAssetBundleDownloader = std::make_shared<LiveOpsAssetBundleDownloader>(c->assetBundleDownloader);
    c->manifestsCache = std::make_shared<FileDataCache<CachedManifests>>(logger, InPersistentData(CachedManifestsFilePath));
    // Stands in front of the bundle downloader, with the manifests kept in their own cache file.
    // The composite downloader below gets this proxy and not the downloader behind it.
    c->manifestCachingProxy =
        std::make_shared<ManifestCachingAssetBundleDownloaderProxy>(c->liveOpsAssetBundleDownloader, logger, c->manifestsCache);
    // From the outside in, the built-in chain is the queue, the composite downloader, the manifest
    // proxy and the bundle downloader. A supplied downloader replaces the queue and the composite,
    // and the processors then do not reach the rest of the chain.
    c->fileDownloader = liveFileDownloader ? std::move(liveFileDownloader)
                                           : std::make_shared<LiveOpsQueuedDownloader>(
                                                 std::make_shared<LiveOpsCompositeDownloader>(logger, c->filesInUse, c->manifestCachingProxy),
                                                 logger);

    // 30. Pictures.
    c->pictureDownloader = std::make_shared<PictureDownloader>(logger, web);
    c->pictureLoader = std::make_shared<LiveOpsPictureLoader>(c->pictureDownloader);
    c->pictureCache = std::make_shared<LiveOpsPictureCache>(InPersistentData(PicturesCacheDirectory), logger);
    // Joins the picture cache on disk with the loader that fetches from the network. All three
    // processors share it, so a picture is kept in one directory whichever kind of creative uses
    // it.
    c->pictureCreativeModelProcessor = std::make_shared<PictureCreativeModelProcessor>(logger, c->pictureCache, c->pictureLoader);

    // 31. Processors. They hold the forwarding delegate, so the game's delegate of the moment
    // is the one every creative uses.
    m_forwardingProcessDelegate = std::make_shared<ForwardingProcessDelegate>(logger);
    // Passes on a delegate set before Init; null is allowed and means that none has been set yet.
    m_forwardingProcessDelegate->SetTarget(m_liveOpsProcessDelegate);
    // The three processors differ only in their layout fabric and their container. The template
    // factory is the one held at this moment: it has no forwarding object as the delegate has, so
    // a factory set after Init is not handed to them. The lambda captures locals by reference and
    // must not outlive this method.
    const auto processor = [&](std::shared_ptr<ILayoutInteractivityFabric> fabric, std::shared_ptr<ICreativeContainer> container) {
        return std::make_shared<LiveOpsSdk::CreativeProcessor>(c->fileDownloader, m_forwardingProcessDelegate, logger, std::move(fabric),
                                                               std::move(container), c->time, c->pictureCreativeModelProcessor,
                                                               m_instantiateTemplateFactory);
    };
    m_creativeProcessor = processor(c->layoutInteractivityFabric, creativeContainer);
    c->piggyBankLayoutInteractivityFabric = std::make_shared<PiggyBankLayoutInteractivityFabric>(m_triggersFacade, logger);
    m_piggyBankCreativeProcessor = processor(c->piggyBankLayoutInteractivityFabric, piggyBankCreativeContainer);
    // Ties the distributors of step 11 to processors that did not exist then. Each distributor has
    // its own processor, so campaign creatives end up in the campaign container and piggy-bank
    // creatives in theirs.
    m_creativeModelReceivedMediator = LiveOpsSdk::CreativeModelReceivedMediator::Create(
        m_creativeProcessor, m_piggyBankCreativeProcessor, c->campaignCreativesDistributor, c->piggyBankCreativeModelsDistributor);
    // Wraps the campaign fabric and adds the lasting container, so it has to be made after both.
    c->lastingCreativeLayoutInteractivityFabric =
        std::make_shared<LastingCreativeLayoutInteractivityFabric>(c->lastingCreativeContainer, c->layoutInteractivityFabric);
    m_lastingCreativeProcessor = processor(c->lastingCreativeLayoutInteractivityFabric, c->lastingCreativeContainer);
    // Connects the lasting loader's receiver to its processor. The destructor undoes this link by
    // setting the receiver's mediator to null.
    c->lastingCreativeProcessorMediator =
        CreativeModelReceivedProcessorMediator::Create(m_lastingCreativeProcessor, c->lastingCreativeLoader->CreativeReceiver());

    // 32. Shop.
    c->liveOpsShopLoader = std::make_shared<LiveOpsShopLoader>(m_loadShopRequestHandler);
    c->shopCache = std::make_shared<ShopCache>(logger);
    // The game's shop requests enter here. The proxy puts the cache, the init token and the user
    // in front of the network loader, and the client reads the finished shop from that same user.
    m_shopLoader = std::make_shared<CacheProxyShopLoader>(c->liveOpsShopLoader, initToken, user, c->shopCache, logger);

    // 33. Events: the two mediators and the loader chain.
    m_eventsCurrentReceivedMediator =
        EventsCurrentReceivedMediator::Create(std::dynamic_pointer_cast<IEventsCurrentReceiver>(m_eventsCurrentRequestHandler));
    // Chest answers have a mediator of their own, bound to the chest distributor, which keeps them
    // apart from the answers of the events handler.
    c->openChestsEventsCurrentReceivedMediator = EventsCurrentReceivedMediator::Create(c->openChestResponseDistributor);
    c->eventsRequestTokenProgress = std::make_shared<EventsXLoaderRequestTokenProgress>(initToken, c->eventsCache, monitor, logger);
    c->eventsCacheUpdatingLoader = std::make_shared<EventsXCacheUpdatingLoader>(monitor, m_eventsCurrentRequestHandler, logger);
    c->eventsLoader = std::make_shared<EventsXLoader>(m_eventsCurrentRequestHandler, m_eventsCurrentReceivedMediator);
    // Relies on SetNext giving back the link just added, so the order is token progress, then
    // cache updating, then the plain loader. The head of the chain goes to the data loader that
    // LoadEvents calls.
    c->eventsRequestTokenProgress->SetNext(c->eventsCacheUpdatingLoader)->SetNext(c->eventsLoader);
    m_eventsXDataLoader = std::make_shared<EventsXDataLoader>(c->eventsRequestTokenProgress);

    // 34. The open-chests loader in the registry.
    EventsLoadingInitialisation(m_openChestRequestHandler, c->openChestsEventsCurrentReceivedMediator).Initialise(*serviceLocator);

    // Must stay the last step: a non-null m_composition is what Initialised and CheckInitialised
    // take as the sign that every field is set, and what makes a second Init throw.
    m_composition = std::move(c);
}

} // namespace SolVendar::LiveOpsSdk
