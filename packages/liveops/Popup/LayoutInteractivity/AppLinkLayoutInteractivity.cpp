/*
 * Answers presses on app-link buttons by looking the pressed element's name up among the links of
 * the creative's layout and handing the link found to the invoker. The table is made by the first
 * such press and then kept, so later changes to the layout are not picked up.
 */
#include "packages/liveops/Popup/LayoutInteractivity/AppLinkLayoutInteractivity.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

AppLinkLayoutInteractivity::AppLinkLayoutInteractivity(std::shared_ptr<const CreativeModel> creativeModel, std::shared_ptr<ILiveOpsLogger> logger,
                                                       std::shared_ptr<IAppLinkInvoker> appLinkInvoker)
    : m_creativeModel(std::move(creativeModel)), m_logger(std::move(logger)), m_appLinkInvoker(std::move(appLinkInvoker)) {
    if (!m_creativeModel || !m_logger || !m_appLinkInvoker)
        throw Engine::ArgumentNullError("The app-link interactivity needs the creative model, a logger and an app-link invoker.");
}

void AppLinkLayoutInteractivity::Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) {
    // Presses of other kinds end here without a log line and without building the table.
    if (elementTypeManifest != ElementTypeManifest::AppLinkButton) return;
    const auto& appLinks = AppLinks();
    const auto found = appLinks.find(layoutComponentInternalName);
    if (found != appLinks.end()) {
        m_appLinkInvoker->Invoke(found->second);
        return;
    }
    m_logger->LogError("[SVDLiveOps][AppLink] Error searching app_link into creative for the ap_link button " + layoutComponentInternalName);
}

const std::map<std::string, std::string>& AppLinkLayoutInteractivity::AppLinks() {
    if (m_appLinks) return *m_appLinks;
    // Set before the layout is walked, so a creative without a layout keeps an empty table, and
    // each app-link press on it is logged as an error.
    auto& appLinks = m_appLinks.emplace();
    if (m_creativeModel->Layout)
        for (const auto& element : *m_creativeModel->Layout)
            if (const auto* appLink = element ? As<AppLinkButtonLayoutValue>(*element) : nullptr)
                appLinks[appLink->InternalName] = appLink->Value.AppLink;
    return appLinks;
}

} // namespace SolVendar::LiveOpsSdk
