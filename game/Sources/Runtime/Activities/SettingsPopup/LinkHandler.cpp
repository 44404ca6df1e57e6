#include "game/Sources/Runtime/Activities/SettingsPopup/LinkHandler.h"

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
    if (m_supportConfig) m_supportConfig->OpenPrivacyPolicyUrl();
    else Engine::Log::Error("The privacy link has no support configuration");
    Send("privacy");
}

void LinkHandler::OpenTermsAndConditionsUrl() {
    if (m_supportConfig) m_supportConfig->OpenTermsAndConditionsUrl();
    else Engine::Log::Error("The terms link has no support configuration");
    Send("t&c");
}

void LinkHandler::Send(const char* element) const {
    if (!m_sendScreenInteractionAnalyticsEventCommand) return;
    SendLevelAnalytics([&] { m_sendScreenInteractionAnalyticsEventCommand->Execute({element, Analytics::Screens::Settings, std::nullopt, nullptr}); });
}

} // namespace Client::Runtime
