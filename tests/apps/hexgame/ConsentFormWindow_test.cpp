#include <gtest/gtest.h>

#include <optional>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/SDK/ConsentFormPanel.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The consent form's stand-in in a real window: its title, line and two buttons drawn inside
// the screen, kept as consent_form.png.
TEST(HexgameWindow, TheConsentFormShowsItsTextsAndButtons) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    auto scene = run.runtime.Scenes().CreateScene("ConsentForm");
    Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    ConsentFormPanel::Show([](bool) {});
    run.driver.Step(2);

    const std::optional<Engine::PixelImage> shot = run.Shoot("consent_form.png");
    ASSERT_TRUE(shot);
    for (const char* text : {"Your privacy", "We and our partners use your data to show ads that fit you.", "Accept", "Decline"}) EXPECT_TRUE(run.DrawnInside(text, 360, 640));
}

} // namespace
} // namespace Hexgame
