/*
 * Starts the attribution service, keeps what it reports about where the user came from, and sends
 * named events to it. Init loads the config, creates a listener, sets up and starts the service,
 * then registers for the app's analytics events. The service's callbacks reach the listener, go
 * through its delegates into this manager and leave as the manager's own events. The delegates and
 * the registered processor may outlive the manager, so they share a weak reference to its alive
 * flag and do nothing once that has expired.
 */
#include "packages/platform/AppsFlyer/AppsFlyerManager.h"

#include <exception>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/AppsFlyer/AppsFlyerConfig.h"
#include "packages/platform/Display/Display.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/Logging/Logs.h"
#include "packages/platform/Plugins/Plugins.h"

namespace SolVendar {

namespace {

void Info(std::string_view line) {
    // Without a logger the line is dropped.
    if (auto* logger = Solvendar::Logging::Logs().Info()) logger->Log(line);
}

void Error(std::string_view line) {
    if (auto* logger = Solvendar::Logging::Logs().Error()) logger->Log(line);
}

// An entry's text form: text as it is, bools "True"/"False", anything else as JSON.
std::string TextForm(const Engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();
}

// The entry's text form; empty when absent or null.
std::string Entry(const Engine::Json& data, const char* key) {
    const auto found = data.find(key);
    if (found == data.end() || found->is_null()) return std::string();
    return TextForm(*found);
}

// The facade holds its processors; this one passes events to the manager while it lives.
class Processor final : public Analytics::IAnalyticsEventProcessor {
public:
    // The manager is held by plain reference, so the flag has to be tested before each use of it;
    // once it has expired, the event is handed back unchanged.
    Processor(AppsFlyerManager& manager, std::weak_ptr<bool> alive) : m_manager(manager), m_alive(std::move(alive)) {}
    Analytics::Event ProcessEvent(Analytics::Event e) override { return m_alive.expired() ? e : m_manager.ProcessEvent(std::move(e)); }

private:
    AppsFlyerManager& m_manager;
    std::weak_ptr<bool> m_alive;
};

} // namespace

AppsFlyerManager::AppsFlyerManager(AppsFlyerServices services) : m_services(std::move(services)) {
    // Sdk() dereferences this pointer without a check, so a missing service is replaced here and
    // later calls have a target.
    if (!m_services.sdk) m_services.sdk = std::make_shared<AppsFlyerStandIn>();
    // This calls remoteConfig at once, so that function must be set before the manager is built;
    // an empty one would throw std::bad_function_call.
    gcProRemoteConfigProvider =
        std::make_unique<Configs::RemoteConfigConfigProvider<std::vector<GcProEventConfig>>>(m_services.remoteConfig(), "appsflyer_gc_pro_events");
}

// The delegates test expired(), so they are turned off when m_alive, the only shared owner of the
// flag, is destroyed. It is the last member declared and therefore the first to go, before the
// services and the provider.
AppsFlyerManager::~AppsFlyerManager() {
    *m_alive = false;
    m_lifetime.Cancel();
}

Engine::ISettingsStore& AppsFlyerManager::Settings() const {
    return m_services.settings ? *m_services.settings : Engine::Runtime::Current().Settings();
}

void AppsFlyerManager::StoreFlag(const char* key, bool value) { Settings().SetInt(key, value ? 1 : 0); }
// A missing key reads as false, and so does any stored number other than 1.
bool AppsFlyerManager::Flag(const char* key) const { return Settings().GetInt(key, 0) == 1; }

std::string AppsFlyerManager::MediaSource() const { return Settings().GetString(MediaSourcePrefsKey, ""); }
void AppsFlyerManager::SetMediaSource(const std::string& value) { Settings().SetString(MediaSourcePrefsKey, value); }
std::string AppsFlyerManager::Campaign() const { return Settings().GetString(CampaignPrefsKey, ""); }
void AppsFlyerManager::SetCampaign(const std::string& value) { Settings().SetString(CampaignPrefsKey, value); }
bool AppsFlyerManager::IsConversionDataEventSent() const { return Flag(ConversionEventSentPrefsKey); }
void AppsFlyerManager::SetIsConversionDataEventSent(bool value) { StoreFlag(ConversionEventSentPrefsKey, value); }
bool AppsFlyerManager::IsFreshUserFireGcProEvent() const { return Flag(IsFreshUserFireGcProEventPrefsKey); }
void AppsFlyerManager::SetIsFreshUserFireGcProEvent(bool value) { StoreFlag(IsFreshUserFireGcProEventPrefsKey, value); }

// Leaves before anything is created or registered when the config or the dev key is missing. A
// full run does not look for an earlier one: a second call would add another listener object and
// another processor, and Game_End could then be counted twice.
void AppsFlyerManager::Init() {
    const std::optional<AppsFlyerConfig> config = AppsFlyerConfig::Load();
    if (!config) {
        Error("[SVDSDK][AppsFlyer] Failed to initialize. Failed to load config\n"
              "Please go to Edit -> ProjectSettings -> Solvendar -> AppsFlyer and configure settings");
        return;
    }
    if (config->DevKey().empty()) {
        Error("[SVDSDK][AppsFlyer] Failed to initialize. Dev key is not set\n"
              "Please go to Edit -> ProjectSettings -> Solvendar -> AppsFlyer and configure correct dev key");
        return;
    }

    // Without a persistent object the listener is created all the same, with no parent transform.
    Engine::GameObject* parent = m_services.persistentObject ? m_services.persistentObject() : nullptr;
    Engine::GameObject& listenerObject =
        Engine::GameObject::Create("AppsFlyerConversionDataHelper", parent ? &parent->GetTransform() : nullptr);
    AppsFlyerConversionDataHelper& helper = listenerObject.AddComponent<AppsFlyerConversionDataHelper>();
    conversionDataHelper = &helper;
    helper.service = m_services.sdk;
    // The delegates outlive neither the manager nor its object: each checks the manager first.
    const std::weak_ptr<bool> alive = m_alive;
    helper.ConversionDataSuccess = [this, alive](const Engine::Json& data) {
        if (!alive.expired()) ConversionDataSuccess(data);
    };
    helper.AppOpenAttribution = [this, alive](const Engine::Json& data) {
        if (!alive.expired()) AppOpenAttribution(data);
    };
    helper.DeepLinking = [this, alive](const Engine::Json& data) {
        if (!alive.expired()) DeepLinking(data);
    };

    IAppsFlyerService& sdk = Sdk();
    sdk.SetIsDebug(config->DebugEnabled());
    // What the service needs for its first report is set before StartSDK: the customer user id,
    // and how long to wait for the user's tracking choice (60 unless the remote config says
    // otherwise). Set after the start, they could miss that report.
    sdk.SetCustomerUserId(m_services.gameServer().ExternalId());
    sdk.InitSDK(config->DevKey(), config->AppleAppId(), &helper);
    sdk.SubscribeForDeepLink();
    sdk.WaitForATTUserAuthorizationWithTimeoutInterval(RemoteConfig().GetIntWithExplicitDefaultValue("appsflyer_att_timeout", 60));
    sdk.StartSDK();
    // An empty payload is passed here, which is not the same as none: the service receives a
    // payload without entries.
    m_idfaRefreshed = IDFAHelper::ForceRefreshed().Connect([this] { SendEvent("user_att_opt_in", Analytics::TextPayload{}); });
    // Started and not awaited, so the rest of Init does not wait for the push token.
    RegisterUninstallToken().Forget();
    // The mark is set at the first app start only and is never cleared here, so it stays for later
    // sessions, where CompletedGame requires it for GC_pro. A user without the mark whose start
    // count is already 2 stays without it.
    if (!IsFreshUserFireGcProEvent() && m_services.stats().AppStartCount() == 1) SetIsFreshUserFireGcProEvent(true);
    m_services.analytics().AddEventProcessor(std::make_shared<Processor>(*this, m_alive));
}

Engine::Task<> AppsFlyerManager::RegisterUninstallToken() {
    // The local copy keeps the service alive during the wait, and nothing after co_await reads the
    // manager, which may be gone by then.
    const std::shared_ptr<IAppsFlyerService> sdk = m_services.sdk;
    try {
        const std::optional<std::string> token = co_await PushTokenUtils::GetAndroidPushToken(10, m_lifetime.Token());
        if (token && !token->empty()) sdk->UpdateServerUninstallToken(*token);
    } catch (...) {
        // Not retried in this process (also the end of the manager).
    }
}

void AppsFlyerManager::ConversionDataSuccess(const Engine::Json& data) {
    // The logger is fetched here and not through Info, so the text is built only when there is one
    // to take it.
    if (auto* logger = Solvendar::Logging::Logs().Info()) {
        std::string line = "[SVDSDK][AppsFlyer] ConversionDataSuccess\n";
        if (data.is_object()) {
            for (const auto& [key, value] : data.items()) line.append(key).append(" -> ").append(TextForm(value)).append("\n");
        } else {
            line.append("NULL");
        }
        logger->Log(line);
    }
    // Anything but an object ends here: no event, no stored value and no call to subscribers.
    if (!data.is_object()) return;
    const std::string mediaSource = Entry(data, "media_source");
    const std::string campaign = Entry(data, "campaign");
    const std::string siteId = Entry(data, "af_siteid");
    if (!IsConversionDataEventSent()) {
        // Stored before the event is logged, so later callbacks, in later sessions too, do not log
        // it again even if logging fails.
        SetIsConversionDataEventSent(true);
        m_services.analytics().LogEvent("AF_Conversion_Data",
                                        Analytics::MakePayload({{"source", mediaSource}, {"campaign", campaign}, {"site_id", siteId}}));
    }
    const std::string oldMediaSource = MediaSource();
    const std::string oldCampaign = Campaign();
    // An absent entry reads as empty text, so data without both entries counts as a change when
    // "a" and "b" are stored, and clears them. Both values are stored before ForceReinit because
    // the game-server init call uses them; the other order could send the old pair.
    if (mediaSource != oldMediaSource || campaign != oldCampaign) {
        std::string line = "[SVDSDK][AppsFlyer] Attribution data changed \"";
        line.append(oldMediaSource).append("\" -> \"").append(mediaSource).append("\", \"");
        line.append(oldCampaign).append("\" -> \"").append(campaign).append("\"");
        Info(line);
        SetMediaSource(mediaSource);
        SetCampaign(campaign);
        m_services.gameServer().ForceReinit();
    }
    // Raised for every object received, changed or not, and last, so that subscribers already find
    // the new source and campaign in the settings.
    OnConversionDataReceived.Invoke(data);
}

void AppsFlyerManager::AppOpenAttribution(const Engine::Json& data) { OnAppOpenAttribution.Invoke(data); }
void AppsFlyerManager::DeepLinking(const Engine::Json& data) { OnDeepLinkActivated.Invoke(data); }

void AppsFlyerManager::SendEvent(const std::string& eventName, const std::optional<Analytics::TextPayload>& payload) {
    std::string line = "[SVDSDK][AppsFlyer] Send event: \"";
    line.append(eventName).append("\"");
    Info(line);
    Sdk().SendEvent(eventName, payload);
}

void AppsFlyerManager::SendPurchaseEvent(const std::string& currencyIsoCode, const Engine::Decimal& revenue, const std::string& contentType) {
    // The revenue is the decimal's own text and does not pass through FormatRevenue, so it is not
    // rounded to five places.
    Analytics::TextPayload payload{{"af_currency", currencyIsoCode}, {"af_revenue", revenue.ToString()}};
    if (!contentType.empty()) payload.Set("af_content_type", contentType);
    SendEvent("af_purchase", payload);
}

Analytics::Event AppsFlyerManager::ProcessEvent(Analytics::Event e) {
    // The game is counted, and GC_pro possibly sent, before the event is returned to the facade.
    if (e.Name == "Game_End") CompletedGame();
    return e;
}

} // namespace SolVendar
