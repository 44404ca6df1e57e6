#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/SupportConfig.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"

namespace Client::Runtime {

// The settings popup's links: each opens its address, then sends Screen_Interaction
// "Settings" with "privacy" or "t&c" through the command (an error there is logged). When no
// browser could open it, the address goes to the clipboard and the notice shows it, with its
// own "OK" (HideLinkFailedNotice).
class LinkHandler final : public Engine::Behaviour {
public:
    // The notice's lines above the address.
    static constexpr const char* LinkFailedMessage[] = {"No browser could open this page.", "Its address, copied:"};

    std::shared_ptr<SupportConfig> m_supportConfig;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Engine::GameObject> m_linkFailedNotice;
    Engine::Ref<Engine::TextLabel> m_linkFailedAddressText;

    void OpenPrivacyPolicyUrl();
    void OpenTermsAndConditionsUrl();
    void HideLinkFailedNotice();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LinkHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_linkFailedNotice);
        map.Remap(m_linkFailedAddressText);
    }

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    void Send(const char* element) const;
    void ShowLinkFailed(const std::string& address);
};

} // namespace Client::Runtime
