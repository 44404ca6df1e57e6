#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "packages/platform/AppsFlyer/AppsFlyerManager.h"
#include "packages/platform/AppsFlyer/AppsFlyerService.h"

// The attribution service's callback texts (conversion data, deep-link results) and the stored
// revenue and retention lists: reading never throws, a dictionary is always an object, a
// deep link's values are an object when present, and the retention list always has its 15 days.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    SolVendar::AppsFlyerStandIn service;
    try {
        if (!service.CallbackStringToDictionary(text).is_object()) Fuzz::Fail("a dictionary that is no object", std::string(text));
        const SolVendar::DeepLinkResult result = service.MakeDeepLinkResult(text);
        if (result.deepLink && !result.deepLink->is_object()) Fuzz::Fail("deep-link values that are no object", std::string(text));
        (void)SolVendar::DeepLinkErrorName(result.error);
        (void)SolVendar::AppsFlyerManager::ParseDecimalList(text);
        (void)SolVendar::AppsFlyerManager::ParseDoubleList(text);
        bool readable = false;
        if (SolVendar::AppsFlyerManager::ParseRetentionList(text, readable).size() < 15)
            Fuzz::Fail("a retention list shorter than 15 days", std::string(text));
    } catch (const std::exception& error) {
        Fuzz::Fail("reading a callback or stored list threw", error.what());
    }
    return 0;
}
