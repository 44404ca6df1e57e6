/*
 * Receives the attribution service's callbacks as text, has the service turn each text into JSON
 * and passes that to the matching delegate. The service is held weakly, so a callback that arrives
 * after it has gone ends without calling a delegate.
 */
#include "packages/platform/AppsFlyer/AppsFlyerConversionDataHelper.h"

#include "packages/platform/AppsFlyer/AppsFlyerService.h"

namespace SolVendar {

void AppsFlyerConversionDataHelper::onConversionDataSuccess(const std::string& conversionData) {
    const std::shared_ptr<IAppsFlyerService> sdk = service.lock();
    if (!sdk) return;
    const Engine::Json data = sdk->CallbackStringToDictionary(conversionData);
    if (ConversionDataSuccess) ConversionDataSuccess(data);
}

void AppsFlyerConversionDataHelper::onConversionDataFail(const std::string&) {}

void AppsFlyerConversionDataHelper::onAppOpenAttribution(const std::string& attributionData) {
    const std::shared_ptr<IAppsFlyerService> sdk = service.lock();
    if (!sdk) return;
    const Engine::Json data = sdk->CallbackStringToDictionary(attributionData);
    if (AppOpenAttribution) AppOpenAttribution(data);
}

void AppsFlyerConversionDataHelper::onAppOpenAttributionFailure(const std::string&) {}

void AppsFlyerConversionDataHelper::onDeepLinking(const std::string& deepLinkResult) {
    const std::shared_ptr<IAppsFlyerService> sdk = service.lock();
    if (!sdk) return;
    DeepLinkResult result = sdk->MakeDeepLinkResult(deepLinkResult);
    if (result.status != DeepLinkStatus::FOUND) return;
    // The entry added below needs an object, so a link without values, or with values of another
    // JSON kind, starts from an empty one. An "error" value already in the link is overwritten.
    Engine::Json values = result.deepLink && result.deepLink->is_object() ? std::move(*result.deepLink) : Engine::Json::object();
    values["error"] = DeepLinkErrorName(result.error);
    if (DeepLinking) DeepLinking(values);
}

} // namespace SolVendar
