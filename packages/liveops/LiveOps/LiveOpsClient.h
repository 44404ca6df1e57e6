#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/Config/ILiveOpsProxy.h"
#include "packages/liveops/LiveOps/LiveOps.h"
#include "packages/liveops/Mediators/Receivers.h"
#include "packages/liveops/Network/Requests/OpenChestRequest.h"
#include "packages/liveops/Network/Requests/Platform.h"
#include "packages/liveops/Shop/ShopResult.h"

namespace SolVendar::LiveOpsSdk {

class AppLinkInvoker;
class CreativeProcessor;
class ILastingCreativeLoader;
class CreativeContainer;
class CreativeModelReceivedMediator;
class EventsCurrentReceivedMediator;
class ForwardingProcessDelegate;
class ICreativeInstantiateTemplateFactory;
class IHttpClient;
class IAppLinkInvoker;
class ILiveOpsFileDownloader;
class ILiveOpsLogger;
class ILiveOpsTrigger;
class IRequestHandler;
class IServiceLocator;
class IShopLoader;
class ITriggersFacade;
class LiveOpsUser;
class PiggyBankCreativeContainer;
class ServerAccessMonitor;
template <typename T>
class IDataLoader;
struct LiveOpsComposition;

// The one object through which the game uses the live-operations client.
// - Init builds every long-lived object of the client in one fixed order (the composition,
//   LiveOpsComposition.cpp), starts the init call (and the stored triggers behind it) and
//   gives the init handler's token task.
// - The game's Init(installId) also ends, faulted with a connection error, when the monitor's
//   first report is a failure; the init call goes on retrying behind it.
// - An operation that needs Init, called before it, logs "[SVDLiveOps] LiveOps is not
//   initialised." and gives its empty result.
// - The processors hold a forwarding delegate: the delegate set at any time is the one the
//   creatives use (none set: empty answers, logged).
class LiveOpsClient final : public LiveOps {
public:
    static constexpr std::string_view EventXCacheFilePath = "/LiveOps/v2/eventsX.json";
    static constexpr std::string_view CachedManifestsFilePath = "/LiveOps/CachedAssetBundleManifests.json";
    static constexpr std::string_view PicturesCacheDirectory = "/LiveOps/Pictures";
    static constexpr std::string_view SequentialOffersCurrentPositionsDataFilePath =
        "/LiveOps/SequentialOffersCurrentPositionsData.json";
    static constexpr std::string_view NotInitialisedLine = "[SVDLiveOps] LiveOps is not initialised.";

    LiveOpsClient();
    // `platform` is what the client reports (Other disables every call of the run).
    explicit LiveOpsClient(std::shared_ptr<ILiveOpsProxy> liveOpsProxy, Platform platform = Platform::Android);
    ~LiveOpsClient() override;
    LiveOpsClient(const LiveOpsClient&) = delete;
    LiveOpsClient& operator=(const LiveOpsClient&) = delete;

    // The game's start.
    Engine::Task<> Init(const std::string& installId) override;
    Engine::Task<bool> Init(const std::string& installId, std::shared_ptr<IHttpClient> httpClient,
                            std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader);
    // Synchronous; a missing configuration or address throws before any request.
    Engine::Task<bool> Init(const std::string& installId, std::shared_ptr<IHttpClient> httpClient,
                            std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader, std::shared_ptr<ITriggersFacade> triggersFacade);
    bool Initialised() const noexcept { return m_composition != nullptr; }

    void SetUserId(const std::string& userId) override;
    void SetAttribute(const std::string& key, const Engine::Json& value) override;
    std::optional<TriggerRequest> Trigger(const std::string& trigger, const TriggerArguments& arguments = std::nullopt) override;
    std::optional<TriggerRequest> Trigger(const ILiveOpsTrigger& trigger);

    Engine::Task<std::shared_ptr<const EventsCurrentResponse>> LoadEvents() override;
    Engine::Task<std::shared_ptr<const EventsCurrentResponse>> OpenChestAsync(std::vector<ChestRequestModel> chestRequestModels,
                                                                              bool repeatUntilSuccess);
    Engine::Task<std::vector<std::shared_ptr<Creative>>> LoadPiggyBankCreativesAsync() override;
    Engine::Task<ShopResult> LoadShopAsync() override;
    Engine::Task<> FetchCatalog() override;

    std::vector<std::shared_ptr<Creative>> Creatives() const override;
    ShopPtr Shop() const;
    std::shared_ptr<const LiveOpsSdk::Shop> CurrentShop() const override { return Shop(); }

    bool DebugLogsEnabled() const noexcept { return m_liveOpsLogsEnabled; }
    void SetDebugLogsEnabled(bool enabled) override;

    // LiveOpsProcessDelegate: the game's delegate (none until it sets one).
    void SetProcessDelegate(std::shared_ptr<ILiveOpsProcessDelegate> processDelegate) override;
    std::shared_ptr<ILiveOpsProcessDelegate> ProcessDelegate() const override { return m_liveOpsProcessDelegate; }
    const std::shared_ptr<ILiveOpsProcessDelegate>& LiveOpsProcessDelegate() const noexcept { return m_liveOpsProcessDelegate; }

    const std::shared_ptr<ICreativeInstantiateTemplateFactory>& InstantiateTemplateFactory() const noexcept {
        return m_instantiateTemplateFactory;
    }
    void SetInstantiateTemplateFactory(std::shared_ptr<ICreativeInstantiateTemplateFactory> factory) {
        m_instantiateTemplateFactory = std::move(factory);
    }
    const std::shared_ptr<IServiceLocator>& ServiceLocator() const noexcept { return m_serviceLocator; }
    void SetServiceLocator(std::shared_ptr<IServiceLocator> serviceLocator) { m_serviceLocator = std::move(serviceLocator); }

    // Accessors of the composition (null before Init).
    const std::shared_ptr<IRequestHandler>& InitializationRequestHandler() const noexcept { return m_initializationRequestHandler; }
    const std::shared_ptr<LiveOpsSdk::LiveOpsUser>& LiveOpsUser() const noexcept { return m_liveOpsUser; }
    // The campaign processor.
    const std::shared_ptr<LiveOpsSdk::CreativeProcessor>& CreativeProcessor() const noexcept { return m_creativeProcessor; }
    std::shared_ptr<ILastingCreativeLoader> LastingCreativeLoader() const override { return m_lastingCreativeLoader; }
    const std::shared_ptr<LiveOpsSdk::CreativeModelReceivedMediator>& CreativeModelReceivedMediator() const noexcept {
        return m_creativeModelReceivedMediator;
    }
    const std::shared_ptr<LiveOpsSdk::PiggyBankCreativeContainer>& PiggyBankCreativeContainer() const noexcept {
        return m_piggyBankCreativeContainer;
    }
    const std::shared_ptr<IAppLinkInvoker>& AppLinkInvoker() const noexcept { return m_appLinkInvoker; }
    const std::shared_ptr<ITriggersFacade>& TriggersFacade() const noexcept { return m_triggersFacade; }
    const std::shared_ptr<ILiveOpsLogger>& Logger() const noexcept { return m_logger; }
    // The parts the composition made that the fields above do not name.
    const LiveOpsComposition* Composition() const noexcept { return m_composition.get(); }

    // (sender, link) after "[SVDLiveOps][AppLink] app_link invoked \"link\"".
    Engine::Event<LiveOpsClient&, const std::string&> AppLinkInvoked;

private:
    friend struct LiveOpsComposition;

    void BuildComposition(const std::string& installId, std::shared_ptr<IHttpClient> httpClient,
                          std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader, std::shared_ptr<ITriggersFacade> triggersFacade);
    void LiveOpsUserOnCreativeReceived(const std::shared_ptr<Creative>& creative);
    void OnAppLinkInvokerOnAppLinkInvoked(const std::string& link);
    // False, with the not-initialised line, before Init.
    bool CheckInitialised() const;
    static Engine::Task<> GameStart(Engine::Task<bool> started, Engine::Task<bool> firstReport);

    // Fields in the composition's order.
    std::shared_ptr<ILiveOpsProxy> m_liveOpsProxy;
    Platform m_platform;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<ITriggersFacade> m_triggersFacade;
    std::shared_ptr<ILiveOpsProcessDelegate> m_liveOpsProcessDelegate;
    std::shared_ptr<IRequestHandler> m_initializationRequestHandler;
    std::shared_ptr<IRequestHandler> m_sendTriggersRequestHandler;
    std::shared_ptr<IRequestHandler> m_piggyBankRequestHandler;
    std::shared_ptr<IRequestHandler> m_loadShopRequestHandler;
    std::shared_ptr<IRequestHandler> m_eventsCurrentRequestHandler;
    std::shared_ptr<IRequestHandler> m_openChestRequestHandler;
    std::shared_ptr<LiveOpsSdk::LiveOpsUser> m_liveOpsUser;
    std::shared_ptr<LiveOpsSdk::CreativeProcessor> m_creativeProcessor;
    std::shared_ptr<LiveOpsSdk::CreativeProcessor> m_piggyBankCreativeProcessor;
    std::shared_ptr<LiveOpsSdk::CreativeProcessor> m_lastingCreativeProcessor;
    std::shared_ptr<ILastingCreativeLoader> m_lastingCreativeLoader;
    std::shared_ptr<CreativeContainer> m_creativeContainer;
    std::shared_ptr<LiveOpsSdk::PiggyBankCreativeContainer> m_piggyBankCreativeContainer;
    bool m_liveOpsLogsEnabled = false;
    std::shared_ptr<LiveOpsSdk::CreativeModelReceivedMediator> m_creativeModelReceivedMediator;
    std::shared_ptr<EventsCurrentReceivedMediator> m_eventsCurrentReceivedMediator;
    std::shared_ptr<IAppLinkInvoker> m_appLinkInvoker;
    std::shared_ptr<IShopLoader> m_shopLoader;
    std::shared_ptr<IDataLoader<std::shared_ptr<EventsCurrentResponse>>> m_eventsXDataLoader;
    std::shared_ptr<IServiceLocator> m_serviceLocator;
    std::shared_ptr<ICreativeInstantiateTemplateFactory> m_instantiateTemplateFactory;

    std::shared_ptr<ForwardingProcessDelegate> m_forwardingProcessDelegate;
    std::shared_ptr<ServerAccessMonitor> m_serverAccessMonitor;
    std::unique_ptr<LiveOpsComposition> m_composition;
    Engine::Connection m_creativeReceived;
    Engine::Connection m_appLinkInvoked;
};

} // namespace SolVendar::LiveOpsSdk
