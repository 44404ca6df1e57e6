#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Json/Json.h"
#include "engine/Scenes/Component.h"

namespace SolVendar {

class IAppsFlyerService;

// The attribution service's listener, on its own child object of the persistent platform
// object. Successful conversion data and app-open attribution go to their delegates as
// dictionaries; failures do nothing; a deep link that was found goes to DeepLinking with its
// values (an empty dictionary when it has none) and the entry "error" set to the name of the
// result's error kind. A delegate left empty is skipped.
class AppsFlyerConversionDataHelper : public Engine::Component {
public:
    using Handler = std::function<void(const Engine::Json&)>;

    // The service that turns callback texts into dictionaries (set by the manager's Init).
    std::weak_ptr<IAppsFlyerService> service;
    Handler ConversionDataSuccess;
    Handler AppOpenAttribution;
    Handler DeepLinking;

    virtual void onConversionDataSuccess(const std::string& conversionData);
    virtual void onConversionDataFail(const std::string& error);
    virtual void onAppOpenAttribution(const std::string& attributionData);
    virtual void onAppOpenAttributionFailure(const std::string& error);
    void onDeepLinking(const std::string& deepLinkResult);
};

} // namespace SolVendar
