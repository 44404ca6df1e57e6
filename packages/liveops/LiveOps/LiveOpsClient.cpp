/*
 * Implements the object the game talks to: it starts the client, passes user data, triggers and
 * load requests to the parts that carry them out, and reports received creatives and app links as
 * events. BuildComposition creates those parts and sets m_composition as its last step, so that
 * pointer marks a finished start. Most operations check it through CheckInitialised and then
 * delegate; before Init they log one line and give an empty result. The load operations check in a
 * plain function and leave the waiting to small coroutines that own what they use. The destructor
 * cuts the reference cycles between the parts.
 */
#include "packages/liveops/LiveOps/LiveOpsClient.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/WhenAll.h"
#include "packages/liveops/DataLoading/Events/EventsLoaderResolver.h"
#include "packages/liveops/DataLoading/Events/OpenChestsEventsDataLoader.h"
#include "packages/liveops/DataLoading/RepeatUntilNotNullDataLoader.h"
#include "packages/liveops/LiveOps/ForwardingProcessDelegate.h"
#include "packages/liveops/LiveOps/LiveOpsComposition.h"
#include "packages/liveops/LiveOps/LogText.h"
#include "packages/liveops/Network/ServerAccessMonitor.h"
#include "packages/liveops/Popup/CreativeInstantiateTemplateFactory.h"
#include "packages/liveops/RequestHandling/Campaigns/CampaignCreativesReceivedTriggerDistributor.h"
#include "packages/liveops/CreativeProcessing/CreativeProcessor.h"
#include "packages/liveops/LastingCreativeLoader/ILastingCreativeLoader.h"
#include "packages/liveops/RequestHandling/IRequestHandler.h"
#include "packages/liveops/Trigger/ILiveOpsTrigger.h"
#include "packages/liveops/Trigger/ITriggersFacade.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

namespace {

// Wraps a ready value in a task, so that a function that is not itself a coroutine can return its
// empty result in the type it promised.
template <typename T>
Engine::Task<T> Completed(T value) {
    co_return value;
}

// A task of a mutable pointer is a different type from a task of a const one, so the conversion is
// made on the awaited pointer. The response object itself is shared.
Engine::Task<std::shared_ptr<const EventsCurrentResponse>> AsConst(Engine::Task<EventsCurrentResponsePtr> loading) {
    co_return co_await loading;
}

// The loader lives as long as its load.
Engine::Task<std::shared_ptr<const EventsCurrentResponse>> LoadWith(std::shared_ptr<IDataLoader<EventsCurrentResponsePtr>> loader) {
    co_return co_await loader->LoadDataAsync();
}

// Both parameters are taken by value, so the coroutine keeps the handler and the pending container
// alive without the client. A null container gives an empty list, and null entries are dropped: a
// container holding A, null and B gives A and B.
Engine::Task<std::vector<std::shared_ptr<Creative>>> PiggyBankCreatives(Engine::Task<std::shared_ptr<CreativeContainer>> filled,
                                                                        std::shared_ptr<IRequestHandler> piggyBankRequestHandler) {
    piggyBankRequestHandler->Invoke();
    const std::shared_ptr<CreativeContainer> container = co_await filled;
    std::vector<std::shared_ptr<Creative>> creatives;
    if (container)
        for (const auto& creative : container->Creatives())
            if (creative) creatives.push_back(creative);
    co_return creatives;
}

// The loader's own completion carries no shop here. The result is read from the user after the
// wait, so the shop and the success flag are the ones the user holds at that moment.
Engine::Task<ShopResult> LoadShop(std::shared_ptr<IShopLoader> shopLoader, std::shared_ptr<LiveOpsUser> user) {
    co_await shopLoader->LoadShopAsync();
    co_return ShopResult{user->Shop(), user->LastShopRequestWasSuccessful};
}

} // namespace

LiveOpsClient::LiveOpsClient() : LiveOpsClient(std::make_shared<PlatformLiveOpsProxy>()) {}

LiveOpsClient::LiveOpsClient(std::shared_ptr<ILiveOpsProxy> liveOpsProxy, Platform platform)
    : m_liveOpsProxy(std::move(liveOpsProxy)), m_platform(platform),
      m_instantiateTemplateFactory(std::make_shared<CreativeInstantiateTemplateFactory>()) {
    // The member is tested because the parameter has already been moved from by the time the body
    // runs.
    if (!m_liveOpsProxy) throw Engine::ArgumentNullError("The live-operations client needs its proxy.");
}

// The rings are opened so that the client is freed: the registry holds objects that hold the
// registry (the chests loader, the triggers facade and its request handler, the
// creatives-received distributor); the campaigns call's distributors reach the processors,
// whose fabrics hold the triggers facade over that call; and the lasting creatives hold the
// triggers facade, whose request handler's distributors hold the lasting creatives' container.
// The creatives keep the forwarding delegate, which lets the game's delegate go.
LiveOpsClient::~LiveOpsClient() {
    if (!m_composition) return;
    if (m_composition->campaignCreativesDistributor) m_composition->campaignCreativesDistributor->SetCreativeModelReceivedMediator(nullptr);
    if (m_composition->lastingCreativeLoader) m_composition->lastingCreativeLoader->CreativeReceiver()->SetCreativeModelReceivedMediator(nullptr);
    if (m_composition->lastingCreativeContainer) m_composition->lastingCreativeContainer->Clear();
    if (m_forwardingProcessDelegate) m_forwardingProcessDelegate->SetTarget(nullptr);
    // The registry pointer has its own null check because SetServiceLocator can replace it, even
    // with null, after Init.
    if (m_serviceLocator) m_serviceLocator->Clear();
}

Engine::Task<bool> LiveOpsClient::Init(const std::string& installId, std::shared_ptr<IHttpClient> httpClient,
                                       std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader) {
    // The null facade makes BuildComposition create its own.
    return Init(installId, std::move(httpClient), std::move(liveFileDownloader), nullptr);
}

Engine::Task<bool> LiveOpsClient::Init(const std::string& installId, std::shared_ptr<IHttpClient> httpClient,
                                       std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                                       std::shared_ptr<ITriggersFacade> triggersFacade) {
    // The guard looks at m_composition, which is set at the very end of the build, so a call that
    // threw on the way does not count as the one run.
    if (m_composition) throw Engine::InvalidOperationError("[SVDLiveOps] Init runs once.");
    BuildComposition(installId, std::move(httpClient), std::move(liveFileDownloader), std::move(triggersFacade));
    // 35. The init token's task, read after the init call made it busy.
    return m_initializationRequestHandler->RequestToken()->Task();
}

// A composition that fails faults the task.
Engine::Task<> LiveOpsClient::Init(const std::string& installId) {
    // The three nulls select the built-in HTTP client, file downloader and triggers facade. This
    // call must come first because it also creates m_serverAccessMonitor, which the next line
    // reads.
    Engine::Task<bool> started = Init(installId, nullptr, nullptr, nullptr);
    co_await GameStart(started, m_serverAccessMonitor->CheckPreviousServerAccessAsync());
}

// The init token's task; ended sooner, with a connection error, by a failed first report.
Engine::Task<> LiveOpsClient::GameStart(Engine::Task<bool> started, Engine::Task<bool> firstReport) {
    // If the init task has already ended there is nothing to race, and the await at the end passes
    // on its result or its exception.
    if (!started.IsCompleted()) {
        const std::vector<Engine::Task<bool>> race{started, firstReport};
        const Engine::Task<bool> first = co_await Engine::WhenAny(race);
        // The init task is checked again because it may have ended while this coroutine was
        // waiting to resume; its own outcome then counts. With init pending, a first report of
        // false throws, while a first report of true falls through and waits for init.
        if (first == firstReport && !started.IsCompleted()) {
            if (!firstReport.Result())
                throw Engine::IoError("[SVDLiveOps] The live-operations service could not be reached; the init call goes on retrying.");
        }
    }
    // The bool is dropped: the game's task tells only whether init completed or threw.
    co_await started;
}

// m_logger is null until the build reaches step 19, hence the fallback to the engine's log. This
// line is written without looking at the debug-log switch.
bool LiveOpsClient::CheckInitialised() const {
    if (m_composition) return true;
    if (m_logger)
        m_logger->LogError(NotInitialisedLine);
    else
        Engine::Log::Error("{}", NotInitialisedLine);
    return false;
}

void LiveOpsClient::SetUserId(const std::string& userId) {
    if (!CheckInitialised()) return;
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps] UserId \"" + userId + "\"");
    m_liveOpsUser->SetUserId(userId);
}

void LiveOpsClient::SetAttribute(const std::string& key, const Engine::Json& value) {
    if (!CheckInitialised()) return;
    // The Enabled check comes first so that the value is not turned into text when logging is off.
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps] Attribute \"" + key + "\" -> " + Engine::DumpJson(value));
    m_liveOpsUser->SetAttribute(key, value);
}

std::optional<TriggerRequest> LiveOpsClient::Trigger(const std::string& trigger, const TriggerArguments& arguments) {
    if (!CheckInitialised()) return std::nullopt;
    return m_triggersFacade->SendTrigger(trigger, arguments);
}

std::optional<TriggerRequest> LiveOpsClient::Trigger(const ILiveOpsTrigger& trigger) {
    if (!CheckInitialised()) return std::nullopt;
    return m_triggersFacade->SendTrigger(trigger);
}

Engine::Task<std::shared_ptr<const EventsCurrentResponse>> LiveOpsClient::LoadEvents() {
    if (!CheckInitialised()) return Completed<std::shared_ptr<const EventsCurrentResponse>>(nullptr);
    return AsConst(m_eventsXDataLoader->LoadDataAsync());
}

Engine::Task<std::shared_ptr<const EventsCurrentResponse>> LiveOpsClient::OpenChestAsync(std::vector<ChestRequestModel> chestRequestModels,
                                                                                         bool repeatUntilSuccess) {
    if (!CheckInitialised()) return Completed<std::shared_ptr<const EventsCurrentResponse>>(nullptr);
    // A new loader is made for each call because it carries that call's chest models. It takes the
    // registry, which step 34 of the build prepares for it.
    auto loader = std::make_shared<OpenChestsEventsDataLoader>(std::move(chestRequestModels), m_serviceLocator);
    // Without repetition a single load is made and its answer is handed over as it is, null
    // included.
    if (!repeatUntilSuccess) return LoadWith(loader);
    return LoadWith(std::make_shared<RepeatUntilNotNullDataLoader<EventsCurrentResponsePtr>>(loader, m_logger));
}

Engine::Task<std::vector<std::shared_ptr<Creative>>> LiveOpsClient::LoadPiggyBankCreativesAsync() {
    if (!CheckInitialised()) return Completed(std::vector<std::shared_ptr<Creative>>{});
    // The container first, so that the answer fills it.
    Engine::Task<std::shared_ptr<CreativeContainer>> filled = m_piggyBankCreativeContainer->GetPiggyCreativeContainer();
    return PiggyBankCreatives(filled, m_piggyBankRequestHandler);
}

Engine::Task<ShopResult> LiveOpsClient::LoadShopAsync() {
    if (!CheckInitialised()) return Completed(ShopResult{});
    return LoadShop(m_shopLoader, m_liveOpsUser);
}

// Drops the ShopResult but still waits for the load, so an exception from it reaches the caller.
// The shop can then be read through Shop().
Engine::Task<> LiveOpsClient::FetchCatalog() {
    co_await LoadShopAsync();
}

std::vector<std::shared_ptr<Creative>> LiveOpsClient::Creatives() const {
    if (!CheckInitialised()) return {};
    return m_creativeContainer->Creatives();
}

// Unlike the guarded operations, this one logs nothing before Init and simply gives null.
ShopPtr LiveOpsClient::Shop() const { return m_liveOpsUser ? m_liveOpsUser->Shop() : nullptr; }

// The flag is kept as well as forwarded, since no logger exists before Init; the build hands the
// stored value to the logger it creates.
void LiveOpsClient::SetDebugLogsEnabled(bool enabled) {
    m_liveOpsLogsEnabled = enabled;
    if (m_logger) m_logger->SetEnabled(enabled);
}

// The delegate is stored so that one set before Init is picked up in step 31. After that the
// forwarding delegate is retargeted, and the processors need no change.
void LiveOpsClient::SetProcessDelegate(std::shared_ptr<ILiveOpsProcessDelegate> processDelegate) {
    m_liveOpsProcessDelegate = std::move(processDelegate);
    if (m_forwardingProcessDelegate) m_forwardingProcessDelegate->SetTarget(m_liveOpsProcessDelegate);
}

// Runs from the campaign container's event and uses m_logger unchecked, so no creative may arrive
// before step 19 has set it. A null creative is logged with an empty name and still passed on to
// the listeners.
void LiveOpsClient::LiveOpsUserOnCreativeReceived(const std::shared_ptr<Creative>& creative) {
    if (m_logger->Enabled())
        m_logger->Log("[SVDLiveOps] creative received \"" + (creative ? LogText::Escaped(creative->Model().InternalName) : std::string()) +
                      "\"");
    CreativeReceived.Invoke(*this, creative);
}

// The link is escaped for the log line alone; listeners get it unchanged.
void LiveOpsClient::OnAppLinkInvokerOnAppLinkInvoked(const std::string& link) {
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][AppLink] app_link invoked \"" + LogText::Escaped(link) + "\"");
    AppLinkInvoked.Invoke(*this, link);
}

} // namespace SolVendar::LiveOpsSdk
