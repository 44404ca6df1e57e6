/*
 * Plays the streak popup as a player would: it reads what a headless renderer drew and answers
 * with taps and drags at drawn places. The fixture hands one renderer and one input source to both
 * the runtime and the player's eye, so what the eye presses reaches the scene and what the scene
 * draws reaches the eye. Opening the popup is followed by a wait, which lets frames run before
 * anything is looked for. Model values such as coins and progress are compared along with the
 * picture.
 */
#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakDrawnScene.h"
#include "tests/support/PlayerEye.h"

namespace Client::Runtime::Testing {
namespace {

// The drawn scene under a headless renderer, pressed through the player's eye.
struct StreakPopupEyeTest : StreakDrawnScene {
    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    // The eye keeps references to the renderer and the input, so it must be declared after them:
    // members are initialised in the order of declaration. Its callback moves the game on by one
    // frame of 16 ms.
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { driver.Step(1, std::chrono::milliseconds(16)); }};

    StreakPopupEyeTest() {
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
    }
    // Hides the base scene's Open, so tests in this fixture get the wait along with it.
    void Open(int wins, int shown, const std::vector<int>& claimed) {
        StreakDrawnScene::Open(wins, shown, claimed);
        eye.Wait();
    }
    std::string SettledDifferences() const { return StreakDrawnScene::SettledDifferences(eye); }
};

TEST_F(StreakPopupEyeTest, APlayerSeesThePathTapsAMilestoneAndDragsIt) {
    Open(5, 5, {3});
    EXPECT_TRUE(eye.Shows("Complete 3 levels in a row to win"));
    EXPECT_EQ(SettledDifferences(), "");

    // A tap where milestone 6 is drawn shows its tooltip through the collider's pointer path.
    Engine::GameObject& tooltip = *Named(Milestone(6).GetGameObject(), "Tooltip");
    const auto milestone = eye.DrawnArea(Milestone(6).GetGameObject());
    ASSERT_TRUE(milestone) << "milestone 6 is not drawn";
    // Checked before the tap, so that the tooltip drawn afterwards is known to come from it.
    EXPECT_FALSE(eye.DrawnArea(tooltip));
    eye.Tap(milestone->center());
    eye.Wait();
    EXPECT_TRUE(tooltip.ActiveSelf());
    EXPECT_TRUE(eye.DrawnArea(tooltip)) << "the tooltip is drawn";
    driver.StepFor(std::chrono::milliseconds(2100), std::chrono::milliseconds(20));
    eye.Wait();
    EXPECT_FALSE(eye.DrawnArea(tooltip)) << "hidden after 2000 ms";

    // A drag of one world unit down moves the camera one unit up, within its range.
    const float before = cameraContainer->GetTransform().Position().y;
    // The drag is given in world units and turned into screen points, so its expected effect of
    // exactly one unit does not depend on the screen's size.
    const Engine::Vector2 from = ScreenOf({0.5f, before, 0.0f});
    const Engine::Vector2 to = ScreenOf({0.5f, before - 1.0f, 0.0f});
    eye.Drag(from, to);
    // Leaves 600 ms for the movement to come to rest before the camera's height is compared.
    driver.StepFor(std::chrono::milliseconds(600), std::chrono::milliseconds(20));
    eye.Wait();
    EXPECT_NEAR(cameraContainer->GetTransform().Position().y, before + 1.0f, 1e-3f);
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    EXPECT_TRUE(eye.NoObjectDrawnByTwoCameras());
}

TEST_F(StreakPopupEyeTest, TheOverlayIsClaimedWhereItsButtonIsDrawnAndPaysOnce) {
    Open(6, 5, {3});
    // The local task has the same name as the scene's command, which is why the command is reached
    // through this. The move runs to its end first and raises the shown progress from 5 to 6.
    Engine::Task<> move = this->move->Execute(Engine::CancellationToken::None());
    Finish(move);
    ASSERT_FALSE(move.IsFaulted());
    EXPECT_EQ(Record().PrevProgress(), 6);
    const int coins = profile->SoftCurrency();
    // Positions count from 0, so 1 is the second milestone, 6, whose 60 coins are looked for
    // below.
    runs->Run(show->Execute(1));
    driver.StepFor(std::chrono::milliseconds(2000), std::chrono::milliseconds(20));
    eye.Wait();
    EXPECT_TRUE(eye.Shows("x60")) << eye.TextsDrawn();
    EXPECT_EQ(profile->SoftCurrency(), coins + 60) << "paid as the overlay opened";
    EXPECT_EQ(SettledDifferences(), "");
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));

    ASSERT_TRUE(eye.TapText("Claim"));
    eye.Wait();
    eye.Wait();
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(eye.Shows("Claim"));
    ASSERT_EQ(interactions->sent.size(), 1u);
    EXPECT_EQ(interactions->sent[0].ScreenElement, "ClaimReward");
    // The coins were added before the button was pressed, so the claim must leave the sum
    // unchanged.
    EXPECT_EQ(profile->SoftCurrency(), coins + 60) << "paid once";
    EXPECT_EQ(SettledDifferences(), "");
    EXPECT_TRUE(eye.NoObjectDrawnByTwoCameras());
}

} // namespace
} // namespace Client::Runtime::Testing
