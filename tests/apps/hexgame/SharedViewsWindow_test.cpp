#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/support/WindowRun.h"
#include "tests/engine/App/EngineTest.h"

namespace Hexgame {
namespace {

using namespace std::chrono_literals;
using namespace Client::Runtime;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// The pixel of the screenshot (top row first) at the middle of what `source` drew, and that
// box in screen pixels (y up).
struct Sample {
    Engine::Rect box;
    Engine::Color32 middle;
};

// A test scene of the shared views in a real window: a coins counter counted to 1250, a chest
// of four rewards opened, a timer counting down from an hour and the avatar row; the pixels
// come from the window's screenshot.
TEST(HexgameWindow, SharedViewsDrawTheirPixels) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(kWidth, kHeight);
    ASSERT_TRUE(run.ok);
    auto scene = run.runtime.Scenes().CreateScene("SharedViews");
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Camera");
    cameraObject.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    Engine::GameObject& canvas = Look::Canvas("SharedViewsCanvas", nullptr, 0);

    // The chest first: its dimmed overlay lies under the other views.
    auto& chest = SharedViewsLook::Chest(canvas, RewardsIcons::BuiltIn());
    auto& instruction = chest.GetGameObject().AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    ChestRewardData data;
    data.Rewards.Set("coins", 50);
    data.Rewards.Set("powerup_hammer", 1);
    data.Rewards.Set("powerup_shuffle", 2);
    data.Rewards.Set("infinite_life", 3600);
    data.ChestLevel = 1;
    instruction.Run(chest.Execute(data));
    auto& counter = SharedViewsLook::CoinsCounter(canvas, {0.5f, 1}, {0, -80});
    counter.SetValue(1250);
    auto& timer = SharedViewsLook::Timer(canvas, {0.5f, 1}, {0, -220});
    timer.StartCommand()->Execute(Engine::DateTime::UtcNow() + Engine::TimeSpan::FromHours(1));
    const auto avatars = AvatarsCollection::BuiltIn();
    Engine::GameObject& row = SharedViewsLook::AvatarRow(canvas, *avatars, {0.5f, 0}, {0, 160});
    run.driver.StepFor(2500ms, 20ms);

    const std::string path = ::testing::TempDir() + "shared_views_" + std::to_string(::getpid()) + ".png";
    run.renderer->RequestScreenshot(path);
    run.driver.Step();
    auto shot = Engine::ImageCodec::DecodeFile(path);
    const std::filesystem::path artifacts = std::filesystem::path(HEX_ARTIFACTS_DIR) / "shared_views.png";
    std::error_code error;
    std::filesystem::create_directories(artifacts.parent_path(), error);
    std::filesystem::copy_file(path, artifacts, std::filesystem::copy_options::overwrite_existing, error);
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, kWidth);
    ASSERT_EQ(shot->height, kHeight);

    const Engine::DrawList& frame = run.renderer->LastFrame();
    const auto at = [&](const Engine::GameObject& object, float fx = 0.5f, float fy = 0.5f) {
        const Engine::DrawCommand* drawn = nullptr;
        for (const Engine::DrawCommand& c : frame.commands)
            if (c.object == &object) drawn = &c;
        EXPECT_NE(drawn, nullptr) << object.Name() << " is not drawn";
        if (!drawn) return Sample{};
        const Engine::Rect box = drawn->Bounds();
        const int x = static_cast<int>(box.x + box.width * fx), yUp = static_cast<int>(box.y + box.height * fy);
        return Sample{box, shot->At(x, shot->height - 1 - yUp)};
    };
    const auto describe = [](const Sample& sample) {
        return " (seen " + std::to_string(sample.middle.r) + "," + std::to_string(sample.middle.g) + "," +
               std::to_string(sample.middle.b) + " in the box at " + std::to_string(static_cast<int>(sample.box.x)) + "," +
               std::to_string(static_cast<int>(sample.box.y)) + " size " + std::to_string(static_cast<int>(sample.box.width)) + "x" +
               std::to_string(static_cast<int>(sample.box.height)) + ")";
    };
    // Whether `seen` is `expected` laid over `under` (for a colour that is not opaque).
    const auto near = [](Engine::Color32 seen, Engine::Color expected, Engine::Color under = Look::Palette::Background) {
        const Engine::Color bg = under;
        const float a = expected.a;
        const Engine::Color32 e = static_cast<Engine::Color32>(Engine::Color{expected.r * a + bg.r * (1 - a), expected.g * a + bg.g * (1 - a),
                                                                             expected.b * a + bg.b * (1 - a), 1});
        return std::abs(seen.r - e.r) <= 3 && std::abs(seen.g - e.g) <= 3 && std::abs(seen.b - e.b) <= 3;
    };
    const auto texts = [&](const std::string& text) {
        int count = 0;
        for (const Engine::DrawCommand& c : frame.commands)
            if (c.kind == Engine::DrawCommand::Kind::Text && c.text == text) ++count;
        return count;
    };

    // The counter: its pill and the balance it counted to.
    // The pill lies over the chest's dimmed backdrop: its colour over what is drawn beside it.
    const Sample pill = at(counter.GetGameObject(), 0.03f);
    const Engine::Color beside = shot->At(static_cast<int>(pill.box.x) - 6, shot->height - 1 - static_cast<int>(pill.box.center().y));
    EXPECT_TRUE(near(pill.middle, Look::Palette::Badge, beside)) << "left of the coin icon" << describe(pill);
    EXPECT_EQ(texts("1250"), 1);
    // The timer's pill, running: an hour less the 2.5 s that passed.
    const Sample timerPill = at(*timer.Show()->m_content[0], 0.05f);
    EXPECT_TRUE(near(timerPill.middle, Look::Palette::ButtonSecondary)) << describe(timerPill);
    int countdowns = 0;
    for (const Engine::DrawCommand& c : frame.commands)
        if (c.kind == Engine::DrawCommand::Kind::Text && c.text.size() == 8 && c.text.rfind("00:59:5", 0) == 0) ++countdowns;
    EXPECT_EQ(countdowns, 1) << "counting down from 01:00:00";
    // The chest at level 1 and the four rewards, appeared, with their amounts and icons.
    const Sample box = at(*chest.m_chestObjects[1], 0.5f, 0.2f);
    EXPECT_TRUE(near(box.middle, Look::Palette::Wood)) << "below the lock" << describe(box);
    EXPECT_FALSE(chest.m_chestObjects[0]->ActiveSelf());
    for (const char* amount : {"x50", "x1", "x2", "1h"}) EXPECT_EQ(texts(amount), 1) << amount;
    const Engine::Transform& layout = *chest.m_rewardsLayout;
    ASSERT_EQ(layout.ChildCount(), 4);
    const auto hex = [](unsigned rgb) {
        return Engine::Color{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
    };
    const Sample coin = at(layout.GetChild(0).GetGameObject().GetComponent<RewardClaimView>()->Icon()->GetGameObject());
    EXPECT_TRUE(near(coin.middle, hex(0xffc72e))) << "the coin picture's gold" << describe(coin);
    const Sample life = at(layout.GetChild(3).GetGameObject().GetComponent<RewardClaimView>()->Icon()->GetGameObject());
    EXPECT_TRUE(near(life.middle, hex(0xf2404c))) << "the heart's red" << describe(life);
    // The avatars: each picture drawn in its place, its skin at the middle of its face.
    const unsigned skins[] = {0xf2c79b, 0xffd9b8, 0xc98e5f, 0xf5cfa8, 0x8d5a3b};
    ASSERT_EQ(row.GetTransform().ChildCount(), 5);
    float lastX = -1;
    for (int i = 0; i < 5; ++i) {
        const Sample face = at(row.GetTransform().GetChild(i).GetGameObject());
        EXPECT_TRUE(near(face.middle, hex(skins[i]))) << avatars->Avatars[static_cast<std::size_t>(i)].AvatarId << describe(face);
        EXPECT_GT(face.box.x, lastX) << "left to right";
        lastX = face.box.x + face.box.width;
    }
}

} // namespace
} // namespace Hexgame
