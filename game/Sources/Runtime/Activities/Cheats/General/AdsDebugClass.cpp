/*
 * Puts ad actions and two identifiers on a debug menu page. The constructor captures the
 * identifiers as strings, while each action forwards straight to the platform SDK's ad manager,
 * fetched again on each press. The actions read and write no member of the page, so this class
 * asks for no order between them. Describe links the labels to the members, and the menu reaches
 * that table through the Descriptor override.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/AdsDebugClass.h"

#include "engine/App/Runtime.h"
#include "engine/Device/Device.h"
#include "engine/Di/DiContainer.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Providers/BannerPosition.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Cheats {

using Velostra::DebugMenu::DebugMethod;
using Velostra::DebugMenu::DebugValue;

// The device identifier is worked out from the current runtime's settings, so a current runtime
// must exist before this page is constructed.
AdsDebugClass::AdsDebugClass(Engine::DiContainer& container)
    : m_deviceId(Engine::Device::Identifier(Engine::Runtime::Current().Settings())) {
    // TryResolve may come back empty, which is tested below, so the page can also be made in a
    // context that binds no game server.
    const auto server = container.TryResolve<SolVendar::GameServer::GameServer>();
    // Only one of the two servers is asked: the platform's is reached only when the container gave
    // none.
    m_externalId = server ? server->ExternalId() : SolVendar::SDK::GameServer().ExternalId();
}

void AdsDebugClass::ShowMediationDebugger() { SolVendar::SDK::Ads().ShowMediationDebugger(); }

void AdsDebugClass::ShowInterstitial() { SolVendar::SDK::Ads().ShowInterstitial(InterstitialPlacement); }

// The placement differs from the interstitial's: both names are constants in the header, so a
// change there reaches the call without touching this line.
void AdsDebugClass::ShowRewardedVideo() { SolVendar::SDK::Ads().ShowRewardedVideo(RewardedVideoPlacement); }

void AdsDebugClass::ShowBanner() { SolVendar::SDK::Ads().ShowBanner(SolVendar::Ads::BannerPosition::Top); }

void AdsDebugClass::HideBanner() { SolVendar::SDK::Ads().HideBanner(); }

// The table describes members of the class and not of one object, so it can be static and serve
// each instance.
const Velostra::DebugMenu::PageDescriptor& AdsDebugClass::Describe() {
    // Built on the first call and kept until the program ends; the language makes this
    // initialisation happen once even if threads race for it. The button texts are plain strings,
    // so renaming a method leaves its label as it was.
    static const Velostra::DebugMenu::PageDescriptor descriptor =
        Velostra::DebugMenu::PageBuilder<AdsDebugClass>()
            .Field(HEX_DEBUG_MEMBER(AdsDebugClass::m_deviceId), DebugValue("Device ID:", "Engine.Device.Identifier", TabName))
            .Field(HEX_DEBUG_MEMBER(AdsDebugClass::m_externalId),
                   DebugValue("External ID:", "SDK.GameServer.ExternalId", TabName))
            .Method(HEX_DEBUG_MEMBER(AdsDebugClass::ShowMediationDebugger),
                    DebugMethod("ShowMediationDebugger", "SDK.Ads.ShowMediationDebugger()", TabName))
            .Method(HEX_DEBUG_MEMBER(AdsDebugClass::ShowInterstitial),
                    DebugMethod("ShowInterstitial", "SDK.Ads.ShowInterstitial()", TabName))
            .Method(HEX_DEBUG_MEMBER(AdsDebugClass::ShowRewardedVideo),
                    DebugMethod("ShowRewardedVideo", "SDK.Ads.ShowRewardedVideo()", TabName))
            .Method(HEX_DEBUG_MEMBER(AdsDebugClass::ShowBanner), DebugMethod("ShowBanner", "SDK.Ads.ShowBanner()", TabName))
            .Method(HEX_DEBUG_MEMBER(AdsDebugClass::HideBanner), DebugMethod("HideBanner", "SDK.Ads.HideBanner()", TabName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
