#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopup.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"

namespace Client::Runtime::Testing {
namespace {

TEST(InfiniteLivesTimer, TheRemainingTimeReadsInItsTwoLargestUnits) {
    struct Case {
        Engine::TimeSpan remaining;
        const char* text;
    };
    const std::vector<Case> cases{
        {Engine::TimeSpan::FromHours(27), "1d 3h"},
        {Engine::TimeSpan::FromDays(1), "1d 0h"},
        {Engine::TimeSpan::FromMinutes(125), "2h 5m"},
        {Engine::TimeSpan::FromMinutes(60), "1h 0m"},
        {Engine::TimeSpan::FromSeconds(270), "4m 30s"},
        {Engine::TimeSpan::FromSeconds(-5), "0m 0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShowPlayerInfiniteLivesTimerBehaviorTree::RemainingText(c.remaining), c.text);
}

// The level's popup built under a parent, five lives at 100 coins each.
struct LivesPopupTest : PlatformNodesTest {
    Engine::GameObject& host = Engine::GameObject::Create<Engine::RectTransform>("Popups");
    LivesPopup popup = LivesPopup::Build(host.GetTransform());
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<ShopActiveState> shop = std::make_shared<ShopActiveState>();

    LivesPopupTest() {
        auto game = std::make_shared<GameConfiguration>();
        game->PlayerConfiguration = PlayerConfiguration(5, 5, 0, 1800, 100);
        popup.Fill->m_playerProfile = profile;
        popup.Fill->m_gameConfiguration = game;
        popup.Refill->m_playerProfile = profile;
        popup.Refill->m_gameConfiguration = game;
        popup.Refill->m_shopActiveState = shop;
    }
    // Runs a tree to its end in 10 ms frames; each frame calls `each` with the time run.
    BehaviorTree::NodeStatus Run(const BehaviorTree::NodePtr& node, const std::function<void(int)>& each = {}) {
        node->OnStart();
        BehaviorTree::NodeStatus status = node->Execute();
        for (int ms = 0; status == BehaviorTree::NodeStatus::Running && ms < 5000; ms += 10) {
            driver.Step(1, std::chrono::milliseconds(10));
            status = node->Execute();
            if (each) each(ms + 10);
        }
        node->OnEnd();
        return status;
    }
    std::string Label(const Engine::Ref<Engine::TextLabel>& label) { return label->GetText(); }
};

// Lives 2 of 5 and 500 coins: the popup offers "+3" for "300"; the refill charges 300, flies
// the hearts of slots 2, 3 and 4 after 140, 210 and 280 ms and fills the lives.
TEST_F(LivesPopupTest, ARefillPaysForTheMissingLivesAndFliesTheirHearts) {
    profile->SetPlayerLives(2);
    profile->SetSoftCurrency(500);
    ASSERT_EQ(Run(popup.Fill->Execute()), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(Label(popup.View->RestorePrice), "300");
    EXPECT_EQ(Label(popup.View->RestoreAmountText), "+3");
    EXPECT_TRUE(popup.View->RestoreBlock->ActiveSelf());
    for (int slot = 0; slot < LivesPopup::Slots; ++slot) EXPECT_EQ(popup.View->CurrentLives[slot]->ActiveSelf(), slot < 2) << slot;

    std::vector<int> started(LivesPopup::Slots, -1);
    const auto& hearts = popup.Refill->m_flyHeartsEffects;
    const auto watch = [&](int ms) {
        for (int slot = 0; slot < LivesPopup::Slots; ++slot)
            if (started[slot] < 0 && hearts[slot]->IsPlaying()) started[slot] = ms;
    };
    ASSERT_EQ(Run(popup.Refill->Execute(), watch), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(profile->SoftCurrency(), 200);
    EXPECT_EQ(profile->PlayerLives(), 5);
    EXPECT_EQ(started[0], -1) << "the hearts of the held lives stay";
    EXPECT_EQ(started[1], -1);
    for (int slot = 2; slot < LivesPopup::Slots; ++slot) {
        // In the 10 ms frame that ends the slot's wait of 70 ms x slot.
        EXPECT_GE(started[slot], 70 * slot) << slot;
        EXPECT_LE(started[slot], 70 * slot + 10) << slot;
    }
    EXPECT_FALSE(shop->Value());
}

// Short by one coin: the shop opens and nothing is charged.
TEST_F(LivesPopupTest, ShortOfCoinsTheShopOpensAndNothingIsCharged) {
    profile->SetPlayerLives(2);
    profile->SetSoftCurrency(299);
    ASSERT_EQ(Run(popup.Refill->Execute()), BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(shop->Value());
    EXPECT_EQ(profile->SoftCurrency(), 299);
    EXPECT_EQ(profile->PlayerLives(), 2);
}

// The popup is kept by the level: a second opening after two more lost lives shows and charges
// the count and the price of then, not of the first refill.
TEST_F(LivesPopupTest, ASecondRefillInTheSameSceneChargesForTheLivesMissingThen) {
    profile->SetSoftCurrency(1000);
    profile->SetPlayerLives(4);
    ASSERT_EQ(Run(popup.Fill->Execute()), BehaviorTree::NodeStatus::Success);
    ASSERT_EQ(Run(popup.Refill->Execute()), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(profile->SoftCurrency(), 900);
    profile->SetPlayerLives(3);
    ASSERT_EQ(Run(popup.Fill->Execute()), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(Label(popup.View->RestorePrice), "200");
    EXPECT_EQ(Label(popup.View->RestoreAmountText), "+2");
    ASSERT_EQ(Run(popup.Refill->Execute()), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(profile->SoftCurrency(), 700);
    EXPECT_EQ(profile->PlayerLives(), 5);
}

// Full lives show the full view, infinite lives only the countdown's view.
TEST_F(LivesPopupTest, FullOrInfiniteLivesOfferNoRefill) {
    const auto views = [&] {
        return std::vector<bool>{popup.Fill->m_livesView->ActiveSelf(), popup.Fill->m_fullLivesView->ActiveSelf(),
                                 popup.Fill->m_infiniteLivesView->ActiveSelf()};
    };
    profile->SetPlayerLives(5);
    ASSERT_EQ(Run(popup.Fill->Execute()), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(views(), (std::vector<bool>{false, true, false}));
    profile->SetHasInfiniteLives(true);
    ASSERT_EQ(Run(popup.Fill->Execute()), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(views(), (std::vector<bool>{false, false, true}));
}

// Home saves the level before it names the exit NoLives and starts the way to the lobby; a
// failing save is logged and the way home goes on.
TEST_F(LivesPopupTest, HomeSavesTheLevelFirstThenLeavesWithNoLives) {
    struct Files final : ILevelFileCommands {
        std::vector<std::string>* calls;
        std::shared_ptr<ExitToLobbySourceState> source;
        bool fail = false;
        void SaveLevel() override {
            calls->push_back(std::string("save, exit source ") + (source->Value() == LevelExitSource::NoLives ? "NoLives" : "other"));
            if (fail) throw std::runtime_error("disk full");
        }
        void DeleteLevel() override {}
    };
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "the save fails" : "the save works");
        std::vector<std::string> calls;
        auto source = std::make_shared<ExitToLobbySourceState>();
        source->SetValue(LevelExitSource::PressHome);
        auto files = std::make_shared<Files>();
        files->calls = &calls;
        files->source = source;
        files->fail = fail;
        popup.Home->m_levelFileCommands = files;
        popup.Home->m_exitToLobbySourceState = source;
        popup.Home->ClearCache();
        popup.Root->SetActive(true);
        ASSERT_EQ(Run(popup.Home->Execute()), BehaviorTree::NodeStatus::Success);
        EXPECT_EQ(calls, std::vector<std::string>{"save, exit source other"});
        EXPECT_EQ(source->Value(), LevelExitSource::NoLives);
        EXPECT_FALSE(popup.Root->ActiveSelf());
    }
}

} // namespace
} // namespace Client::Runtime::Testing
