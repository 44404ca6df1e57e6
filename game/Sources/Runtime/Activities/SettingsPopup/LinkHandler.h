#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Configuration/SupportConfig.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"

namespace Client::Runtime {

// The settings popup's links: each opens its address, then sends Screen_Interaction
// "Settings" with "privacy" or "t&c" through the command (an error there is logged).
class LinkHandler final : public Engine::Behaviour {
public:
    std::shared_ptr<SupportConfig> m_supportConfig;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    void OpenPrivacyPolicyUrl();
    void OpenTermsAndConditionsUrl();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LinkHandler>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    void Send(const char* element) const;
};

} // namespace Client::Runtime
