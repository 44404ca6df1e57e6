#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Scenes/Ref.h"
#include "packages/platform/AppsFlyer/AppsFlyerConversionDataHelper.h"
#include "packages/platform/Analytics/Event.h"

namespace SolVendar {

enum class DeepLinkStatus { FOUND, NOT_FOUND, ERROR };
enum class DeepLinkError { TIMEOUT, NETWORK, HTTP_STATUS_CODE, UNEXPECTED };
const char* DeepLinkErrorName(DeepLinkError error) noexcept;

// A deep-link answer of the attribution service.
struct DeepLinkResult {
    DeepLinkStatus status = DeepLinkStatus::NOT_FOUND;
    DeepLinkError error = DeepLinkError::TIMEOUT;
    // The deep link's values (an object), or none.
    std::optional<Engine::Json> deepLink;
};

// What the platform asks of the attribution service, in the order the manager's Init uses it,
// then the calls beside it. A dictionary is a JSON object (text keys, values of any kind).
class IAppsFlyerService {
public:
    virtual ~IAppsFlyerService() = default;
    virtual void SetIsDebug(bool enabled) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void InitSDK(const std::string& devKey, const std::string& appleAppId, AppsFlyerConversionDataHelper* listener) = 0;
    virtual void SubscribeForDeepLink() = 0;
    virtual void WaitForATTUserAuthorizationWithTimeoutInterval(int seconds) = 0;
    virtual void StartSDK() = 0;
    // The payload may be none.
    virtual void SendEvent(const std::string& eventName, const std::optional<Analytics::TextPayload>& payload) = 0;
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;
    // A callback's JSON text as a dictionary; text that is no JSON object gives an empty one.
    virtual Engine::Json CallbackStringToDictionary(std::string_view json) = 0;
    virtual DeepLinkResult MakeDeepLinkResult(std::string_view json) = 0;
};

// The Linux stand-in: answers at once and records every call; `available` false makes it a
// service that refuses to start. A test delivers callbacks through the listener given to
// InitSDK (DeliverConversionData, DeliverAppOpenAttribution, DeliverDeepLink).
class AppsFlyerStandIn final : public IAppsFlyerService {
public:
    struct SentEvent {
        std::string name;
        std::optional<Analytics::TextPayload> payload;
        bool operator==(const SentEvent&) const = default;
    };

    void SetIsDebug(bool enabled) override;
    void SetCustomerUserId(const std::string& id) override;
    void InitSDK(const std::string& devKey, const std::string& appleAppId, AppsFlyerConversionDataHelper* listener) override;
    void SubscribeForDeepLink() override;
    void WaitForATTUserAuthorizationWithTimeoutInterval(int seconds) override;
    void StartSDK() override;
    void SendEvent(const std::string& eventName, const std::optional<Analytics::TextPayload>& payload) override;
    void UpdateServerUninstallToken(const std::string& token) override;
    Engine::Json CallbackStringToDictionary(std::string_view json) override;
    DeepLinkResult MakeDeepLinkResult(std::string_view json) override;

    // Each returns false (nothing delivered) while no started listener exists.
    bool DeliverConversionData(const std::string& json);
    bool DeliverConversionDataFailure(const std::string& error);
    bool DeliverAppOpenAttribution(const std::string& json);
    // {"status": "FOUND" | "NOT_FOUND" | "ERROR", "error": one of the error names, "deepLink": {...}}.
    bool DeliverDeepLink(const std::string& json);

    std::vector<std::string> EventNames() const;

    bool available = true;
    // Every call by name, in order ("SetIsDebug(true)", "InitSDK(<key>)", ...).
    std::vector<std::string> calls;
    std::vector<SentEvent> events;
    std::string customerUserId;
    std::string devKey;
    std::string appleAppId;
    bool debug = false;
    bool started = false;
    int attTimeout = -1;
    std::optional<std::string> uninstallToken;

private:
    Engine::Ref<AppsFlyerConversionDataHelper> m_listener;
};

} // namespace SolVendar
