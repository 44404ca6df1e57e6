/*
 * Opens the popup's two legal pages and reports each press to analytics. When a page does not
 * open, ShowLinkFailed copies its address and raises the notice, which HideLinkFailedNotice takes
 * down again. Send comes last in both link methods, whether or not the page opened.
 */
#include "game/Sources/Runtime/Activities/SettingsPopup/LinkHandler.h"

#include "engine/App/Clipboard.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"

namespace Client::Runtime {

void LinkHandler::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_supportConfig, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

void LinkHandler::OpenPrivacyPolicyUrl() {
    // Without a configuration there is no address to offer, so the notice stays down and only the
    // log tells of it.
    if (!m_supportConfig) Engine::Log::Error("The privacy link has no support configuration");
    else if (!m_supportConfig->OpenPrivacyPolicyUrl()) ShowLinkFailed(m_supportConfig->PrivacyPolicyUrl());
    Send("privacy");
}

void LinkHandler::OpenTermsAndConditionsUrl() {
    if (!m_supportConfig) Engine::Log::Error("The terms link has no support configuration");
    else if (!m_supportConfig->OpenTermsAndConditionsUrl()) ShowLinkFailed(m_supportConfig->TermsAndConditionsUrl());
    Send("t&c");
}

void LinkHandler::HideLinkFailedNotice() {
    if (m_linkFailedNotice) m_linkFailedNotice->SetActive(false);
}

void LinkHandler::ShowLinkFailed(const std::string& address) {
    // The copy does not depend on the notice, so the address reaches the clipboard even when the
    // label or the notice is unset.
    Engine::Runtime::Current().Local<Engine::Clipboard>().SetText(address);
    if (m_linkFailedAddressText) m_linkFailedAddressText->SetText(address);
    if (m_linkFailedNotice) m_linkFailedNotice->SetActive(true);
}

void LinkHandler::Send(const char* element) const {
    // Without the command the links still work; the press just goes unreported.
    if (!m_sendScreenInteractionAnalyticsEventCommand) return;
    SendLevelAnalytics([&] { m_sendScreenInteractionAnalyticsEventCommand->Execute({element, Analytics::Screens::Settings, std::nullopt, nullptr}); });
}

} // namespace Client::Runtime
