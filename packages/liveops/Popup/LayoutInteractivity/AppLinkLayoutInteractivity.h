#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "packages/liveops/AppLink/IAppLinkInvoker.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

// On an app-link press, hands the pressed button's "app_link" to the invoker (nothing here
// opens it). The name → link table is built from the layout on first use, the last element
// of a repeated name winning. A name without a link logs an error.
class AppLinkLayoutInteractivity final : public ILayoutInteractivity {
public:
    AppLinkLayoutInteractivity(std::shared_ptr<const CreativeModel> creativeModel, std::shared_ptr<ILiveOpsLogger> logger,
                               std::shared_ptr<IAppLinkInvoker> appLinkInvoker);

    void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) override;

private:
    const std::map<std::string, std::string>& AppLinks();

    std::shared_ptr<const CreativeModel> m_creativeModel;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<IAppLinkInvoker> m_appLinkInvoker;
    std::optional<std::map<std::string, std::string>> m_appLinks;
};

} // namespace SolVendar::LiveOpsSdk
