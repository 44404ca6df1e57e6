/*
 * Drives the popup's free claim from a button press to its visible results. Each test sets the
 * ladder, opens the real scene, fires the button's onClick and steps frames so that the claim can
 * run on. The outcome is then read from the profile, the record, the scene objects or a counting
 * sound effect. Scene objects exist only once the popup is open, so any replacement of their parts
 * has to come between opening and pressing.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/CollectSoundTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "packages/effects/Core/PlayableEffect.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupWorld.h"

namespace Client::Runtime::Testing {
namespace {

using namespace DailyRewardsPopup;

// The claim buttons as the scene wires them: each press runs its item's claim tree, which
// keeps running after it hides the button it was started from.
struct PopupClaimsTest : DailyRewardsPopupWorld {
    // The base binds the same container under its concrete type; this adds a lookup by interface,
    // and has to happen before the popup opens.
    PopupClaimsTest() { runtime.ApplicationContext().BindInstance<ISoftCurrencyCounterViewState>(counters); }
    // Looks at the item's direct children only, and does not check whether the button is active.
    void Press(int view, const char* button) {
        for (int i = 0; i < Item(view).GetTransform().ChildCount(); ++i) {
            Engine::GameObject& child = Item(view).GetTransform().GetChild(i).GetGameObject();
            if (child.Name() == button) {
                child.GetComponent<Engine::Button>()->onClick.Invoke();
                return;
            }
        }
        // FAIL returns from Press alone, so the calling test goes on to its own expectations.
        FAIL() << "no " << button << " on item view " << view;
    }
};

TEST_F(PopupClaimsTest, TheFreeClaimGrantsTheItemAndTheItemShowsItsCooldown) {
    SetLadder({Coins(0, 20, true), Coins(1, 50)}, 600, 7200);
    profile->SetSoftCurrency(100);
    Open();
    Press(0, DailyRewardsPopupScene::ItemFreeCollectButtonObject);
    Frames(2);
    EXPECT_EQ(profile->SoftCurrency(), 120);
    EXPECT_EQ(Record().FreeRewardResetAt(), now + Engine::TimeSpan::FromSeconds(600));
    EXPECT_FALSE(Shown(View(0).FreeCollectButtonObject()));
    EXPECT_TRUE(Object(DailyRewardsPopupScene::ItemFreeTimerObject)->ActiveSelf());
    EXPECT_EQ(Text(DailyRewardsPopupScene::ItemFreeTimerTextObject), "00:10:00");
    EXPECT_EQ(Interactions(), std::vector<std::string>{"Daily_Rewards/CollectFree"});
}

// Counts its plays in place of the collect sound.
struct SoundCounter final : Effects::PlayableEffect<> {
    int plays = 0;
    Engine::Task<> PlayAsync() override {
        ++plays;
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SoundCounter>(*this); }
};

TEST_F(PopupClaimsTest, ACoinsClaimPlaysTheCollectSound) {
    SetLadder({Coins(0, 20, true), Coins(1, 50)}, 600, 7200);
    Open();
    Engine::GameObject* sound = Object("CollectSound");
    ASSERT_NE(sound, nullptr);
    auto& counter = sound->AddComponent<SoundCounter>();
    // The counter replaces the effect in the opened scene, so this must precede the press.
    sound->GetComponent<CollectSoundTree>()->m_sound = Effects::EffectRef(&counter);
    Press(0, DailyRewardsPopupScene::ItemFreeCollectButtonObject);
    Frames(2);
    EXPECT_EQ(counter.plays, 1);
}

} // namespace
} // namespace Client::Runtime::Testing
