#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/Sources/Runtime/System/LiveOps/ZorvikLiveOpsProcessDelegate.h"
#include "tests/game/Sources/Runtime/Activities/PiggyBank/PiggyBankTest.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile;

using LoadPiggyBankCommandTest = PiggyBankTest;

// What the answer's size and kinds make of the bank: available with any creative, an icon only
// with two, and a kind the answer leaves out keeps the creative of the load before.
TEST_F(LoadPiggyBankCommandTest, TheAnswerDecidesAvailabilityTheIconAndWhichCreativesAreKept) {
    const auto firstIcon = IconCreative(1, Amounts(40, 100));
    const auto firstPopup = PopupCreative(2);
    const auto laterPopup = PopupCreative(3);
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Creative>> answer;
        bool available;
        bool iconShown;
        std::shared_ptr<Creative> popupKept, iconKept;
    };
    const Case cases[] = {
        {"none", {}, false, false, nullptr, nullptr},
        {"the popup only", {firstPopup}, true, false, firstPopup, nullptr},
        {"icon and popup", {firstIcon, firstPopup}, true, true, firstPopup, firstIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->PiggyBankData()->IsAvailable = !c.available;
        client->PiggyBankCreatives = c.answer;
        Load();
        EXPECT_EQ(profile->PiggyBankData()->IsAvailable, c.available);
        EXPECT_EQ(Icons().size(), c.iconShown ? 1u : 0u);
        EXPECT_EQ(command->PopupCreative(), c.popupKept);
        EXPECT_EQ(command->IconCreative(), c.iconKept);
        EXPECT_NE(std::dynamic_pointer_cast<ZorvikLiveOpsProcessDelegate>(client->ProcessDelegate()), nullptr)
            << "the client gets the game's delegate with every load";
    }

    // A later answer without an icon: the new popup, the old icon kept, shown and not closed.
    client->PiggyBankCreatives = {laterPopup};
    Load();
    EXPECT_EQ(command->PopupCreative(), laterPopup);
    EXPECT_EQ(command->IconCreative(), firstIcon);
    EXPECT_EQ(Icons().size(), 1u);
    EXPECT_EQ(FileOf(firstIcon).Unloads, 0);

    // An empty answer: no bank, the icon shown earlier stays until the lobby goes.
    client->PiggyBankCreatives = {};
    Load();
    EXPECT_FALSE(profile->PiggyBankData()->IsAvailable);
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_TRUE(Icons()[0]->ActiveInHierarchy());
}

// Two creatives: the icon goes under the parent as its last child, at scale 1 and z 0 with its
// x and y, its processor gets the lobby's services and the popup creative, its click sound the
// player, its fill tree the profile, and once active the tree shows the bank's amount.
TEST_F(LoadPiggyBankCommandTest, TheIconIsPlacedLastAndWiredBeforeItsTreesRun) {
    icon.root.GetTransform().SetLocalPosition({12.0f, 34.0f, 56.0f});
    icon.root.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    const auto iconCreative = IconCreative(1, Amounts(40, 100));
    const auto popupCreative = PopupCreative(2);
    client->PiggyBankCreatives = {popupCreative, iconCreative};
    profile->PiggyBankData()->ContributedAmount = 10;
    Load();

    ASSERT_EQ(Icons().size(), 1u);
    Engine::GameObject& shown = *Icons()[0];
    EXPECT_EQ(shown.GetTransform().GetSiblingIndex(), parent->ChildCount() - 1) << "drawn on top";
    EXPECT_EQ(&shown, &command->Icon()->GetGameObject());
    const Engine::Vector3 position = shown.GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(position.x, 12.0f);
    EXPECT_FLOAT_EQ(position.y, 34.0f);
    EXPECT_FLOAT_EQ(position.z, 0.0f);
    EXPECT_FLOAT_EQ(shown.GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(shown.ActiveInHierarchy());

    const Engine::Ref<PiggyBankProcessor> processor = shown.GetComponent<PiggyBankProcessor>();
    ASSERT_TRUE(processor);
    EXPECT_EQ(processor->m_creative, popupCreative);
    EXPECT_EQ(processor->m_liveOps, client);
    EXPECT_EQ(processor->m_inApps, store);
    EXPECT_EQ(processor->m_loadingPanel.Get(), panel);
    EXPECT_EQ(processor->m_inputBlocker.Get(), blocker);
    EXPECT_EQ(processor->m_fromTargetCoins.Get(), &fromTarget->GetTransform());
    EXPECT_EQ(processor->m_connectionLost, connectionLost);
    EXPECT_EQ(processor->m_adBreakBlocked, adBreakBlocked);
    EXPECT_EQ(processor->m_piggyBankActive, active);
    EXPECT_EQ(processor->m_playOneShotEffect.Get(), command->m_playOneShotEffect.Get());
    const Engine::Ref<PlayPiggyIconButtonSfx> sound = shown.GetComponentInChildren<PlayPiggyIconButtonSfx>(true);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->GetPlayOneShotEffect().Get(), command->m_playOneShotEffect.Get());
    EXPECT_EQ(shown.GetComponent<InitPiggyBankIconBehaviorTree>()->m_playerProfile, profile);

    const Engine::GameObject* amount = ChildNamed(shown, "Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetComponent<Engine::TextLabel>()->GetText(), "40");
    EXPECT_EQ(profile->PiggyBankData()->ContributedAmount, 0) << "the icon showed the contribution";
    EXPECT_EQ(shown.GetComponentInChildren<CountingEffect>(true)->plays, 1);
}

// A reload while an icon is shown waits 500 ms before it asks, then shows the new icon and
// closes the old icon's creative once the new popup is there.
TEST_F(LoadPiggyBankCommandTest, AReloadWaitsThenReplacesTheIconAndClosesTheOldCreative) {
    const auto oldIcon = IconCreative(1, Amounts(40, 100));
    client->PiggyBankCreatives = {oldIcon, PopupCreative(2)};
    Load();
    ASSERT_EQ(Icons().size(), 1u);
    Engine::Ref<Engine::GameObject> oldShown(*Icons()[0]);

    const auto newIcon = IconCreative(3, Amounts(60, 100));
    client->PiggyBankCreatives = {newIcon, PopupCreative(4)};
    Engine::Task<> reload = command->Execute(Engine::CancellationToken::None());
    driver.StepFor(480ms);
    EXPECT_EQ(PiggyCalls(), 1) << "asked before the wait ended";
    EXPECT_TRUE(oldShown) << "the old icon goes only once the new one is there";
    driver.StepFor(100ms);
    EXPECT_EQ(PiggyCalls(), 2);
    driver.Step(3);
    ASSERT_TRUE(reload.IsCompleted());

    EXPECT_FALSE(oldShown) << "the old icon's popup is destroyed";
    EXPECT_EQ(FileOf(oldIcon).Unloads, 1) << "the old icon creative is closed";
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_EQ(ChildNamed(*Icons()[0], "Amount")->GetComponent<Engine::TextLabel>()->GetText(), "60");
    EXPECT_EQ(command->IconCreative(), newIcon);
}

// An icon creative that cannot make its popup: the icon being replaced is closed all the same,
// and no icon is shown.
TEST_F(LoadPiggyBankCommandTest, AnIconThatCannotShowLeavesNoIconAndTheOldOneClosed) {
    const auto oldIcon = IconCreative(1, Amounts(40, 100));
    client->PiggyBankCreatives = {oldIcon, PopupCreative(2)};
    Load();
    auto broken = std::make_shared<RecordingLiveOpsFile>();
    broken->Fails = true;
    client->PiggyBankCreatives = {IconCreative(3, Amounts(60, 100), broken), PopupCreative(4)};
    Load();
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(FileOf(oldIcon).Unloads, 1);
    EXPECT_TRUE(profile->PiggyBankData()->IsAvailable);
}

// Mended: the lobby goes while the creatives are asked for: the answer changes nothing and
// shows nothing (clean under AddressSanitizer).
TEST_F(LoadPiggyBankCommandTest, ALobbyThatWentDuringTheCallGetsNothing) {
    client->PiggyBankAnswer.after = 200ms;
    const auto iconCreative = IconCreative(1, Amounts(40, 100));
    client->PiggyBankCreatives = {iconCreative, PopupCreative(2)};
    Engine::Task<> load = command->Execute(Engine::CancellationToken::None());
    runtime.Scenes().UnloadSceneAsync(lobby);
    driver.Step(2);
    ASSERT_FALSE(command);
    driver.StepFor(300ms);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_FALSE(profile->PiggyBankData()->IsAvailable) << "nothing written for a lobby that went";
    EXPECT_TRUE(FileOf(iconCreative).Loads.empty()) << "no icon made";
}

// Mended: the lobby goes while the icon's popup is made: the late popup is closed with its
// creative and nothing else is touched (clean under AddressSanitizer).
TEST_F(LoadPiggyBankCommandTest, APopupArrivingAfterTheLobbyWentIsClosed) {
    auto pending = std::make_shared<RecordingLiveOpsFile>();
    pending->Pending = std::make_shared<Engine::TaskCompletionSource<Engine::Ref<LiveOpsPopupComponent>>>();
    const auto iconCreative = IconCreative(1, Amounts(40, 100), pending);
    client->PiggyBankCreatives = {iconCreative, PopupCreative(2)};
    Load();
    ASSERT_EQ(pending->Loads.size(), 1u) << "the icon is being made";
    runtime.Scenes().UnloadSceneAsync(lobby);
    driver.Step(2);
    ASSERT_FALSE(command);

    // The template lives outside the lobby; its file answers now.
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Next"));
    pending->IsLoaded = true;
    pending->Pending->SetResult(Engine::Ref<LiveOpsPopupComponent>(icon.popup));
    driver.Step(3);
    EXPECT_FALSE(iconCreative->Popup()) << "the late copy is destroyed";
    EXPECT_EQ(pending->Unloads, 1) << "the late creative is closed";
}

} // namespace
} // namespace Client::Runtime::Testing
