#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/RichText.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsTrees.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNames.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/SupportConfig.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Ads/AdBlockerOverlay.h"
#include "game/Sources/Runtime/System/SDK/SupportDeskSdkStandIn.h"
#include "packages/ads/Providers/DefaultAdBlocker.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/supportdesk/Zendesk/ZendeskManager.h"
#include "tests/apps/hexgame/GameWindow.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The settings popup as the lobby opens it, in a real window: its switches, links, ids and
// buttons are drawn, kept as a screenshot.
TEST(HexgameWindow, TheSettingsPopupIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(BootstrapScenes::SystemAudio);
    run.driver.Step(3);
    run.ShootAndCheck(SettingsPopupNames::Scene, "settings_popup.png",
                      {"Settings", "Sound On", "Music On", "Haptics On", "Notifications On", "Privacy Policy", "Terms of Use", "Support",
                       "Version", "Player ID", "Install ID", "Copy", "Support mail", "Close"});
    // The support address: whole in the window, measured in the window's own font within its
    // line, and its letters drawn in the text colour there.
    const std::string address = run.runtime.ApplicationContext().Resolve<SupportConfig>()->SupportEmail();
    ASSERT_FALSE(address.empty());
    EXPECT_TRUE(run.DrawnInside(address, 360, 640));
    const Engine::DrawCommand* mail = run.DrawnText(address);
    ASSERT_NE(mail, nullptr);
    const Engine::Rect line = mail->Bounds();
    EXPECT_LE(Engine::TextMetrics::Size(address, mail->fontSize).x, line.width) << "the address is cut";
    const std::optional<Engine::PixelImage> shot = Engine::ImageCodec::DecodeFile(std::string(HEX_ARTIFACTS_DIR) + "/settings_popup.png");
    ASSERT_TRUE(shot);
    const Engine::Color32 ink = static_cast<Engine::Color32>(Look::Palette::Text);
    int inked = 0;
    for (int x = static_cast<int>(line.xMin()); x < static_cast<int>(line.xMax()); ++x)
        for (int y = static_cast<int>(line.yMin()); y < static_cast<int>(line.yMax()); ++y) {
            if (x < 0 || y < 0 || x >= shot->width || y >= shot->height) continue;
            const Engine::Color32 at = shot->At(x, shot->height - 1 - y);
            inked += std::abs(at.r - ink.r) + std::abs(at.g - ink.g) + std::abs(at.b - ink.b) <= 60 ? 1 : 0;
        }
    EXPECT_GE(inked, 20) << "the address's letters are not drawn in the text colour";
}

// The profile popup at level 5 in a real window: the name, the field, the avatar cells (two
// locked with their level) and "Close", kept as a screenshot.
TEST(HexgameWindow, TheProfilePopupIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    auto profile = run.runtime.ApplicationContext().Resolve<PlayerProfile>();
    profile->SetCurrentLevel(5);
    profile->SetPlayerName("Ann");
    profile->SetAvatarId(std::string("avatar_02"));
    run.ShootAndCheck(ProfileSettingsPopupSceneName, "profile_popup.png", {"Profile", "Your name", "LVL 10", "LVL 20", "Close"});
}

// The support desk's request form over the lobby's window: its title, the fields it sends and
// its buttons are drawn, kept as a screenshot.
TEST(HexgameWindow, TheSupportFormIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    SolVendar::SDKCore::SetGameServer(nullptr); // the client of an earlier test's runtime is gone
    SolVendar::Zendesk::ZendeskManager::ResetForTests();
    SolVendar::Zendesk::ZendeskManager::SetSdk(std::make_shared<SupportDeskSdkStandIn>());
    SolVendar::Zendesk::ZendeskManager::OpenSupport();
    run.driver.Step(5);
    ASSERT_TRUE(SolVendar::Zendesk::ZendeskManager::IsZendeskOpen());
    run.CheckShot("support_form.png", {"Support", "Send", "Close"});
    bool fields = false;
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        fields = fields || (c.kind == Engine::DrawCommand::Kind::Text && c.text.find("360000000013: ") != std::string::npos);
    EXPECT_TRUE(fields) << "the fields to send are drawn";
    SolVendar::Zendesk::ZendeskManager::ResetForTests();
}

// The ad input blocker on over the settings popup in a real window: the popup is seen under
// the blocker's faint dim, its texts still drawn, kept as a screenshot.
TEST(HexgameWindow, TheAdBlockerDimsTheScreenBelowIt) {
    HEX_REQUIRE_WINDOW();
    // The platform's game server made by an earlier window run holds that run's settings store.
    SolVendar::SDKCore::SetGameServer(nullptr);
    GameWindow run;
    ASSERT_TRUE(run.ok);
    for (const char* scene : {BootstrapScenes::SystemAudio, BootstrapScenes::SystemInput})
        run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(scene);
    run.driver.Step(3);
    SolVendar::Ads::DefaultAdBlocker().Enable();
    run.ShootAndCheck(SettingsPopupNames::Scene, "ad_blocker.png", {"Settings", "Sound On", "Privacy Policy", "Close"});
    const Engine::DrawList& frame = run.renderer->LastFrame();
    const Engine::DrawCommand* dim = frame.Find(AdBlockerOverlay::ButtonName);
    ASSERT_TRUE(dim) << "the blocker is not drawn";
    EXPECT_EQ(&frame.commands.back(), dim) << "the blocker is not drawn over everything";
    EXPECT_GT(dim->color.a, 0.0f);
    EXPECT_LT(dim->color.a, 0.5f);
    SolVendar::Ads::DefaultAdBlocker().Disable();
    SolVendar::SDKCore::SetGameServer(nullptr);
}

} // namespace
} // namespace Hexgame
