#pragma once

#include <string>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Cheats {

// The ads page (tab ADS): the device identifier and the game server's external id, read once
// when the page is made (editing them changes only the page's copy), and one action per ad
// call of the application's ad manager (SDK::Ads()); the calls' results are not used. The
// game server is the context's when it binds one, else the platform's (SDK::GameServer()).
class AdsDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Ads";
    static constexpr const char* InterstitialPlacement = "interstitial";
    static constexpr const char* RewardedVideoPlacement = "debug";

    explicit AdsDebugClass(Engine::DiContainer& container);

    std::string m_deviceId;
    std::string m_externalId;

    void ShowMediationDebugger();
    void ShowInterstitial();
    void ShowRewardedVideo();
    // At the top of the screen.
    void ShowBanner();
    void HideBanner();

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }
};

} // namespace Client::Cheats
