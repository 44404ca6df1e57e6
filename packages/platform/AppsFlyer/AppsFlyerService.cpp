/*
 * Implements the service in memory: setup calls are appended as text to one log and their
 * arguments kept in public fields, while sent events go to a separate list. Callback JSON takes
 * two paths: the Deliver methods pass raw text to the registered listener, and the two parsing
 * methods turn such text into a dictionary or a deep-link result. Delivery needs InitSDK with a
 * listener and a non-empty key, then StartSDK.
 */
#include "packages/platform/AppsFlyer/AppsFlyerService.h"

#include "engine/Core/Log.h"
#include "packages/platform/AppsFlyer/AppsFlyerConversionDataHelper.h"

namespace SolVendar {

namespace {

std::string Flag(bool value) { return value ? "true" : "false"; }

std::string Call(const char* name, const std::string& argument) {
    std::string call(name);
    call.append("(").append(argument).append(")");
    return call;
}

// Malformed text and valid JSON of another kind, such as "[1]", both become an empty object, so
// callers can look up keys without checking the type first.
Engine::Json ParseObject(std::string_view json) {
    Engine::JsonParseResult parsed = Engine::TryParseJson(json);
    if (!parsed.Value || !parsed.Value->is_object()) return Engine::Json::object();
    return std::move(*parsed.Value);
}

} // namespace

const char* DeepLinkErrorName(DeepLinkError error) noexcept {
    switch (error) {
    case DeepLinkError::TIMEOUT: return "TIMEOUT";
    case DeepLinkError::NETWORK: return "NETWORK";
    case DeepLinkError::HTTP_STATUS_CODE: return "HTTP_STATUS_CODE";
    case DeepLinkError::UNEXPECTED: return "UNEXPECTED";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "UNEXPECTED";
}

void AppsFlyerStandIn::SetIsDebug(bool enabled) {
    calls.push_back(Call("SetIsDebug", Flag(enabled)));
    debug = enabled;
}

void AppsFlyerStandIn::SetCustomerUserId(const std::string& id) {
    calls.push_back(Call("SetCustomerUserId", id));
    customerUserId = id;
}

void AppsFlyerStandIn::InitSDK(const std::string& key, const std::string& appId, AppsFlyerConversionDataHelper* listener) {
    calls.push_back(Call("InitSDK", key));
    devKey = key;
    appleAppId = appId;
    m_listener = listener;
}

void AppsFlyerStandIn::SubscribeForDeepLink() { calls.emplace_back("SubscribeForDeepLink()"); }

void AppsFlyerStandIn::WaitForATTUserAuthorizationWithTimeoutInterval(int seconds) {
    calls.push_back(Call("WaitForATTUserAuthorizationWithTimeoutInterval", std::to_string(seconds)));
    attTimeout = seconds;
}

void AppsFlyerStandIn::StartSDK() {
    calls.emplace_back("StartSDK()");
    // Recomputed at every call, so the key must be set by InitSDK before, and a refused start
    // turns an earlier successful one back to false. The call is logged either way.
    started = available && !devKey.empty();
}

void AppsFlyerStandIn::SendEvent(const std::string& eventName, const std::optional<Analytics::TextPayload>& payload) {
    // Kept apart from `calls` and accepted before StartSDK too, so the log does not show where an
    // event fell among the setup calls.
    events.push_back({eventName, payload});
}

void AppsFlyerStandIn::UpdateServerUninstallToken(const std::string& token) {
    calls.push_back(Call("UpdateServerUninstallToken", token));
    uninstallToken = token;
}

Engine::Json AppsFlyerStandIn::CallbackStringToDictionary(std::string_view json) { return ParseObject(json); }

DeepLinkResult AppsFlyerStandIn::MakeDeepLinkResult(std::string_view json) {
    const Engine::Json parsed = ParseObject(json);
    DeepLinkResult result;
    // A missing key and a value that is no string both read as empty text, so {"status": 5} ends
    // as NOT_FOUND.
    const auto text = [&parsed](const char* key) -> std::string {
        const auto found = parsed.find(key);
        return found != parsed.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const std::string status = text("status");
    if (status == "FOUND") {
        result.status = DeepLinkStatus::FOUND;
    } else if (status == "ERROR") {
        result.status = DeepLinkStatus::ERROR;
    } else {
        result.status = DeepLinkStatus::NOT_FOUND;
    }
    const std::string error = text("error");
    // Matching against DeepLinkErrorName keeps reading and printing on one spelling. An unknown or
    // absent name leaves the default TIMEOUT, whatever the status is.
    for (DeepLinkError kind : {DeepLinkError::TIMEOUT, DeepLinkError::NETWORK, DeepLinkError::HTTP_STATUS_CODE, DeepLinkError::UNEXPECTED})
        if (error == DeepLinkErrorName(kind)) result.error = kind;
    const auto deepLink = parsed.find("deepLink");
    // An empty object still counts as a deep link; only an absent or non-object value leaves none.
    if (deepLink != parsed.end() && deepLink->is_object()) result.deepLink = *deepLink;
    return result;
}

bool AppsFlyerStandIn::DeliverConversionData(const std::string& json) {
    if (!started || !m_listener) return false;
    m_listener->onConversionDataSuccess(json);
    return true;
}

bool AppsFlyerStandIn::DeliverConversionDataFailure(const std::string& error) {
    if (!started || !m_listener) return false;
    m_listener->onConversionDataFail(error);
    return true;
}

bool AppsFlyerStandIn::DeliverAppOpenAttribution(const std::string& json) {
    if (!started || !m_listener) return false;
    m_listener->onAppOpenAttribution(json);
    return true;
}

bool AppsFlyerStandIn::DeliverDeepLink(const std::string& json) {
    if (!started || !m_listener) return false;
    m_listener->onDeepLinking(json);
    return true;
}

std::vector<std::string> AppsFlyerStandIn::EventNames() const {
    std::vector<std::string> names;
    for (const SentEvent& event : events) names.push_back(event.name);
    return names;
}

} // namespace SolVendar
