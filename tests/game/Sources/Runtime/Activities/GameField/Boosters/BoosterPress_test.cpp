#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/Sources/Runtime/Activities/GameField/Boosters/BoosterFixture.h"

namespace Client::Runtime::Testing {
namespace {

const std::vector<std::string> kBoard = {"pos:0.0;stack:aa", "pos:1.0", "pos:0.1", "pos:1.1"};

Hand TwoStacks() { return TurnTest::MakeHand({"b", "c"}); }

int Owned(const PlayerProfile& profile, BoosterType type) {
    switch (type) {
    case BoosterType::Hammer: return profile.HammerPowerupsNumber();
    case BoosterType::Shuffle: return profile.ShufflePowerupsNumber();
    default: return profile.HandPowerupsNumber();
    }
}

void SetOwned(PlayerProfile& profile, BoosterType type, int count) {
    switch (type) {
    case BoosterType::Hammer: profile.SetHammerPowerupsNumber(count); break;
    case BoosterType::Shuffle: profile.SetShufflePowerupsNumber(count); break;
    default: profile.SetHandPowerupsNumber(count); break;
    }
}

// Whether the press started the booster: the hammer and the hand are armed, the shuffle dealt.
bool Started(BoosterTest& t, BoosterType type) {
    switch (type) {
    case BoosterType::Hammer: return t.Mode() == InputMode::HammerPowerup && t.bar->HammerCancelUi->ActiveSelf();
    case BoosterType::Hand: return t.Mode() == InputMode::HandPowerup && t.bar->HandCancelUi->ActiveSelf();
    default: return t.used->Count(BoosterType::Shuffle) == 1;
    }
}

// The press of each booster by what the player owns: the events of each branch, in order, with
// the coins and counts after it.
TEST_F(BoosterTest, APressUsesBuysOrOpensTheShop) {
    struct Kind {
        BoosterType type;
        int cost;
        const char* press;
        const char* purchase;
        const char* transaction;
        const char* source;
    };
    const Kind kinds[] = {
        {BoosterType::Hammer, 150, "HammerPress", "hammer", "use_hammer", "Hammer_Powerup_Button"},
        {BoosterType::Shuffle, 100, "ShufflePress", "shuffle", "use_shuffle", "Shuffle_Powerup_Button"},
        {BoosterType::Hand, 200, "HandPress", "hand", "use_hand", "Hand_Powerup_Button"},
    };
    struct Case {
        const char* name;
        int owned;
        int coinsAbovePrice; // coins = Cost + this
        bool charged;
        bool shop;
    };
    const Case cases[] = {
        {"none owned, coins equal to the price: bought and started", 0, 0, true, false},
        {"none owned, one coin short: the shop, nothing moves", 0, -1, false, true},
        {"one owned, no coins: started without a charge", 1, -1000, false, false},
    };
    for (const Kind& kind : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.press) + ": " + c.name);
            NewBoard();
            profile = std::make_shared<PlayerProfile>("Player 1");
            profile->SetCurrentLevel(9);
            used = std::make_shared<UsedPowerups>();
            shop = std::make_shared<ShopActiveState>();
            gameMode->SetValue(GameMode::DailyChallenge);
            const int coins = std::max(0, kind.cost + c.coinsAbovePrice);
            profile->SetSoftCurrency(coins);
            SetOwned(*profile, kind.type, c.owned);
            StartBoosters(kBoard, TwoStacks());
            Press(kind.type);
            SettleShuffle();

            const std::string p = kind.press;
            std::vector<std::string> expected = {
                "Screen_Interaction | screen_element=" + p + " | Daily_Challenge | Game_Screen | null",
            };
            if (c.charged) {
                expected.push_back("Currency_Transaction | amount=-" + std::to_string(kind.cost) +
                                   " | Journey | Game_Screen | currency=\"HC\" type=\"" + kind.transaction +
                                   "\" level=10 balance=0 previous_balance=" + std::to_string(kind.cost) + " itemtype=\"\" move_count=0");
                expected.push_back("Item_Transaction | amount=1 | Daily_Challenge | Game_Screen | level=10 itemtype=\"" +
                                   std::string(Engine::Enum::Name(kind.type)) + "\" balance=1 type=\"purchase\" subtype=0");
            }
            if (c.shop) {
                expected.push_back("Store_Open | product_id=coins_1 | Daily_Challenge | Shop | source=\"Game_Screen\" level=10 balance=" +
                                   std::to_string(coins) + " config_ref=\"ref\" catalog_id=1 page=\"1\"");
                expected.push_back("Screen_Shown | -=- | Daily_Challenge | Shop | source=\"" + std::string(kind.source) + "\"");
            }
            if (!c.shop && kind.type == BoosterType::Shuffle)
                expected.push_back("Item_Transaction | amount=-1 | Daily_Challenge | Game_Screen | level=10 itemtype=\"Shuffle\" balance=" +
                                   std::to_string(0) + " type=\"in_game\" subtype=0");
            EXPECT_EQ(Events(), expected);
            EXPECT_EQ(profile->SoftCurrency(), c.charged ? 0 : coins);
            EXPECT_EQ(shop->Value(), c.shop);
            EXPECT_EQ(Started(*this, kind.type), !c.shop);
            const int ownedAfter = c.shop ? c.owned : (kind.type == BoosterType::Shuffle ? 0 : (c.charged ? 1 : c.owned));
            EXPECT_EQ(Owned(*profile, kind.type), ownedAfter);
            EXPECT_EQ(bar->Bar->ActiveSelf(), c.shop || kind.type == BoosterType::Shuffle) << "the HUD hides only while armed";
        }
    }
}

// A bought hammer that is cancelled stays owned: the coins are spent, the count is up by one,
// the mode is Default and the HUD is back.
TEST_F(BoosterTest, ABoughtHammerThatIsCancelledStaysOwned) {
    profile->SetSoftCurrency(400);
    StartBoosters(kBoard, TwoStacks());
    Press(BoosterType::Hammer);
    ASSERT_EQ(Mode(), InputMode::HammerPowerup);
    EXPECT_FALSE(bar->Bar->ActiveSelf());
    EXPECT_FALSE(bar->Parts.SettingsButton->ActiveSelf());
    EXPECT_TRUE(bar->HammerCancelUiAppearance->IsPlaying());
    EXPECT_EQ(sounds->Count(PlayOneShotEffectIds::SoundEffect::ThorPopup), 1);
    bar->HammerCancelButton->onClick.Invoke();
    Frame();
    EXPECT_EQ(profile->SoftCurrency(), 250);
    EXPECT_EQ(profile->HammerPowerupsNumber(), 1);
    EXPECT_EQ(Mode(), InputMode::Default);
    EXPECT_FALSE(bar->HammerCancelUi->ActiveSelf());
    for (const auto& hud : {bar->Bar, bar->Parts.CoinCounterObject, bar->Parts.TargetPanel, bar->Parts.SettingsButton})
        EXPECT_TRUE(hud->ActiveSelf()) << hud->Name();
    EXPECT_TRUE(bar->HammerInput->Enabled() == false) << "the hammer's input is off again";
}

// A listener of the coins that throws while a purchase is charged must not lose the coins: the
// booster is still credited and started, and a second press uses it without a second charge.
TEST_F(BoosterTest, AFailingCoinListenerNeitherLosesNorDoubleChargesAPurchase) {
    profile->SetSoftCurrency(300);
    auto connection = profile->SoftCurrencyChanged.Connect([](int) { throw std::runtime_error("coin view gone"); });
    StartBoosters(kBoard, TwoStacks());
    Press(BoosterType::Hand);
    EXPECT_EQ(profile->SoftCurrency(), 100);
    EXPECT_EQ(profile->HandPowerupsNumber(), 1);
    EXPECT_EQ(Mode(), InputMode::HandPowerup);
    bar->HandCancelButton->onClick.Invoke();
    Frame();
    Press(BoosterType::Hand);
    EXPECT_EQ(profile->SoftCurrency(), 100);
    EXPECT_EQ(profile->HandPowerupsNumber(), 1);
    EXPECT_EQ(Mode(), InputMode::HandPowerup);
}

// A negative count (no game makes one; the profile reader refuses it, but a count can still
// reach the press from elsewhere) used to be credited as owned + 1, still not positive, so
// every press charged again: the purchase takes it as 0, logged, and the next press uses the
// booster bought.
TEST_F(BoosterTest, ANegativeCountIsBoughtOnceNotAtEveryPress) {
    profile->SetSoftCurrency(500);
    profile->SetHandPowerupsNumber(-5);
    StartBoosters(kBoard, TwoStacks());
    log->Clear();
    Press(BoosterType::Hand);
    EXPECT_EQ(profile->SoftCurrency(), 300);
    EXPECT_EQ(profile->HandPowerupsNumber(), 1);
    EXPECT_EQ(Mode(), InputMode::HandPowerup);
    EXPECT_TRUE(log->Contains("Booster purchase: the Hand count is -5; it is taken as 0"));
    bar->HandCancelButton->onClick.Invoke();
    Frame();
    Press(BoosterType::Hand);
    EXPECT_EQ(profile->SoftCurrency(), 300) << "the second press is not charged";
    EXPECT_EQ(Mode(), InputMode::HandPowerup);
}

// The trees need an entry for their booster: a configuration without the hand's raises when the
// hand's press or display tree is built, and nothing is charged.
TEST_F(BoosterTest, TheHandsTreesRaiseWithoutItsEntry) {
    profile->SetSoftCurrency(500);
    StartBoosters(kBoard, TwoStacks());
    configuration->value->BoostersConfiguration.emplace();
    configuration->value->BoostersConfiguration->Set("Hammer", {1, 150, 1});
    configuration->value->BoostersConfiguration->Set("Shuffle", {1, 100, 1});
    EXPECT_THROW(bar->Hand.Press->Execute(), Engine::KeyNotFoundError);
    EXPECT_THROW(bar->Hand.Show->Execute(), Engine::KeyNotFoundError);
    EXPECT_NO_THROW(bar->Hammer.Show->Execute());
    EXPECT_EQ(profile->SoftCurrency(), 500);
}

} // namespace
} // namespace Client::Runtime::Testing
