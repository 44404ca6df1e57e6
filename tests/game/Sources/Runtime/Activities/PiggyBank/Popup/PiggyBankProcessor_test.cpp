/*
 * Follows the processor through opening, closing, reopening, a failed load, a late load,
 * destruction and purchases made elsewhere. An opening raises the loading panel, the input blocker
 * and two shared states; the panel and blocker drop once the popup is there, while the states last
 * until it closes. Analytics events are read from the recorded platform outlet in the order they
 * were sent. Tests that need to look inside a load hold it back with a completion source and
 * release it later.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Tasks/TaskCompletionSource.h"
#include "tests/game/Sources/Runtime/Activities/PiggyBank/PiggyProcessorTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;

TEST_F(PiggyProcessorTest, TheFirstOpeningShowsThePopupHandsItsPartsOverAndReports) {
    auto pending = std::make_shared<Engine::TaskCompletionSource<Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>>>();
    // The file's answer now waits for this source, which keeps the opening in its loading phase
    // for the checks below.
    file->Pending = pending;
    Engine::Task<> opening = processor->ShowPiggyPopup();
    driver.Step();
    EXPECT_TRUE(loadingPanel.ActiveSelf());
    EXPECT_TRUE(inputBlocker.ActiveSelf());
    EXPECT_TRUE(adBreakBlocked->Value());
    EXPECT_TRUE(piggyActive->Value());
    // Nothing is reported while the popup is still loading, so a load that fails leaves no screen
    // event behind.
    EXPECT_TRUE(outlets.platform.empty());
    pending->TrySetResult(Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>(popupTemplate.popup));
    driver.Step(3);
    ASSERT_TRUE(opening.IsCompleted());
    ASSERT_TRUE(processor->Popup());
    EXPECT_TRUE(processor->Popup()->GetGameObject().ActiveSelf());

    // The template's parts know none of these services; the processor has to hand them to the
    // shown copy, or its buttons would have nothing to work with.
    EXPECT_EQ(Shown<InitPiggyBankCommand>().m_creative, creative);
    EXPECT_EQ(Shown<InitPiggyBankCommand>().m_inApps, inApps);
    EXPECT_EQ(Shown<ClosePiggyBankPopupBehaviorTree>().m_adBreakBlocked, adBreakBlocked);
    EXPECT_EQ(Shown<ClosePiggyBankPopupBehaviorTree>().m_piggyBankActive, piggyActive);
    EXPECT_EQ(Shown<FinalizePiggyBankPurchaseBehaviorTree>().m_playerProfile, profile);
    EXPECT_EQ(Shown<MakePiggyBankPurchaseCommand>().m_container, &runtime.ApplicationContext());
    // The creative's id 77 as text.
    EXPECT_EQ(Shown<MakePiggyBankPurchaseCommand>().m_piggyBankId, "77");
    EXPECT_EQ(Shown<MakePiggyBankPurchaseCommand>().m_piggyBankProcessor.Get(), processor);
    EXPECT_EQ(processor->PiggyItemStoreId(), std::optional<std::string>(StoreId));

    ASSERT_EQ(EventNames(), (std::vector<std::string>{"Screen_Shown", "Screen_Interaction"}));
    EXPECT_EQ(outlets.platform[0].gameType, std::optional<std::string>("Journey"));
    EXPECT_EQ(outlets.platform[0].screenName, std::optional<std::string>("Piggy_Bank"));
    // Asserted before the dereferences below, since a missing payload or key would otherwise crash
    // the test.
    ASSERT_TRUE(outlets.platform[0].payload && outlets.platform[0].payload->Find("source"));
    EXPECT_EQ(Analytics::SendGenericAnalyticsEventCommand::TextOf(*outlets.platform[0].payload->Find("source")), "Lobby");
    EXPECT_EQ(outlets.platform[1].screenName, std::optional<std::string>("Lobby"));
    EXPECT_EQ(outlets.platform[1].argumentValue, std::optional<std::string>("PiggyBank"));
    EXPECT_FALSE(loadingPanel.ActiveSelf());
    EXPECT_FALSE(inputBlocker.ActiveSelf());
    EXPECT_TRUE(adBreakBlocked->Value()) << "the block lasts while the popup is open";
    EXPECT_TRUE(piggyActive->Value());
}

// The second opening reuses the copy, so state left in its parts by the first one would still be
// there. It needs one frame and no load, but reports both events again, which makes four.
TEST_F(PiggyProcessorTest, ClosingHidesThePopupAndALaterTapShowsTheSameCopy) {
    Open();
    const auto first = processor->Popup();
    processor->ClosePiggyPopup();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(adBreakBlocked->Value());
    EXPECT_FALSE(piggyActive->Value());

    processor->m_button->onClick.Invoke(); // the icon's tap
    driver.Step();
    EXPECT_TRUE(processor->Popup() == first);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(file->Loads.size(), 1u) << "the creative is shown once";
    EXPECT_TRUE(piggyActive->Value());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Screen_Shown", "Screen_Interaction", "Screen_Shown", "Screen_Interaction"}));
}

TEST_F(PiggyProcessorTest, ThePopupsCloseButtonReleasesBothStatesAndHidesIt) {
    Open();
    // No frame is stepped after the click: the states are released and the popup hidden within the
    // call itself.
    Shown<ClosePiggyBankPopupBehaviorTree>().m_button->onClick.Invoke();
    EXPECT_FALSE(processor->Popup()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(adBreakBlocked->Value());
    EXPECT_FALSE(piggyActive->Value());
}

TEST_F(PiggyProcessorTest, APopupThatCannotBeShownReleasesThePanelTheBlockerAndBothStates) {
    file->Fails = true;
    Engine::Task<> opening = processor->ShowPiggyPopup();
    driver.Step(3);
    // The opening ends normally although the load failed; the error shows up in the log, and the
    // caller has nothing to catch.
    ASSERT_TRUE(opening.IsCompleted());
    EXPECT_FALSE(processor->Popup());
    EXPECT_FALSE(loadingPanel.ActiveSelf());
    EXPECT_FALSE(inputBlocker.ActiveSelf());
    EXPECT_FALSE(adBreakBlocked->Value());
    EXPECT_FALSE(piggyActive->Value());
    EXPECT_TRUE(Logged("the piggy-bank popup was not opened"));
    EXPECT_TRUE(outlets.platform.empty()) << "nothing was shown";
}

// The icon is destroyed between the start of the load and its answer, so the continuation runs
// without its processor. The popup that still arrives has no owner, and its creative must be
// closed.
TEST_F(PiggyProcessorTest, APopupArrivingAfterTheIconWentIsClosedAndNothingElseIsTouched) {
    auto pending = std::make_shared<Engine::TaskCompletionSource<Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>>>();
    file->Pending = pending;
    processor->ShowPiggyPopup().Forget();
    driver.Step();
    Engine::Object::Destroy(icon);
    driver.Step();
    // The opening had turned the panel on. With it switched off by hand, an active panel at the
    // end could come just from the late continuation.
    loadingPanel.SetActive(false);
    pending->TrySetResult(Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>(popupTemplate.popup));
    driver.Step(3);
    EXPECT_EQ(creativeClosed, 1);
    EXPECT_FALSE(loadingPanel.ActiveSelf());
    EXPECT_TRUE(outlets.platform.empty());
}

TEST_F(PiggyProcessorTest, DestroyingThePopupClosesTheCreativeAndRemovesTheIcon) {
    Open();
    // Weak references taken before the destruction: they turn false once their object is gone,
    // which the raw icon pointer cannot show.
    const Engine::Ref<Engine::GameObject> iconRef(icon);
    const auto copy = processor->Popup();
    processor->DestroyPiggyBankPopup();
    // The destroyed objects are checked after a frame has passed.
    driver.Step();
    EXPECT_EQ(creativeClosed, 1);
    EXPECT_FALSE(copy) << "the shown copy is destroyed";
    EXPECT_FALSE(adBreakBlocked->Value());
    EXPECT_FALSE(piggyActive->Value());
    EXPECT_FALSE(iconRef) << "the icon is destroyed";
}

// Three sales tell the conditions apart: another product while open, the bank's product while
// closed, and the bank's product while open. The last one alone hides the icon.
TEST_F(PiggyProcessorTest, OnlyASuccessForTheBanksItemWhileOpenBreaksTheIcon) {
    FetchCatalogue();
    Open();
    BuyElsewhere(otherItem);
    driver.StepFor(1000ms);
    EXPECT_TRUE(icon->ActiveSelf()) << "another product";
    EXPECT_TRUE(piggyActive->Value());

    processor->ClosePiggyPopup();
    BuyElsewhere(piggyItem);
    driver.StepFor(1000ms);
    EXPECT_TRUE(icon->ActiveSelf()) << "the popup was closed";

    processor->ShowPiggyPopup().Forget();
    driver.Step();
    BuyElsewhere(piggyItem);
    driver.StepFor(1000ms);
    // Proves that all three sales went through, so the icon stayed in the first two cases despite
    // a success and not for lack of one.
    EXPECT_EQ(sold, (std::vector<std::string>{"com.game.coins", StoreId, StoreId}));
    // Hidden and not destroyed, so the raw pointer is still valid here.
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_FALSE(adBreakBlocked->Value());
    EXPECT_FALSE(piggyActive->Value());
}

TEST_F(PiggyProcessorTest, TheCoinFliesStartAtTheLobbysCoinsTarget) {
    Engine::GameObject& target = Engine::GameObject::Create("FromTargetCoins");
    Engine::GameObject& fly = Engine::GameObject::Create("CoinFly");
    auto& effect = fly.AddComponent<Internal::Effects::MoveFromTargetToTargetEffect>();
    processor->m_coinFlyEffects = {Engine::Ref<Internal::Effects::MoveFromTargetToTargetEffect>(&effect)};
    processor->m_fromTargetCoins = Engine::Ref<Engine::Transform>(&target.GetTransform());
    // Second call after the constructor's, which ran before the effect and the target were set.
    processor->ApplyAnimationTargets();
    EXPECT_EQ(effect.m_fromTarget.Get(), &target.GetTransform());
}

} // namespace
} // namespace Client::Runtime::Testing
