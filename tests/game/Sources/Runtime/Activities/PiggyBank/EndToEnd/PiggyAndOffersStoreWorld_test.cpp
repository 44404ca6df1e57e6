#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"

#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/ShopRun.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/StoreWorldRun.h"

namespace Client::Runtime::Testing {
namespace {

// The lobby over the client the game builds, talking to the store world: its piggy bank (120 of
// 500 coins, break from 100, "com.hexgame.piggy_bank" at 4.99) and its two lasting offers
// ("mega_deal" ending in 2 days 5 hours, "starter" without end), their creatives' packed
// bundles on the world's file host; the player past the bank's unlock level.
struct PiggyAndOffersStoreWorldTest : StoreWorldRun<ShopRun> {
    void EnterStoreLobby() {
        ASSERT_NO_FATAL_FAILURE(StartPlatform());
        ASSERT_NO_FATAL_FAILURE(EnterLobbyAfterStart());
    }
    void EnterLobbyAfterStart() {
        auto inApps = App<LiveOpsInApps>();
        Engine::Task<> fetched = inApps->FetchCatalog();
        ASSERT_TRUE(RunUntil([&] { return fetched.IsCompleted(); }, 1000)) << "the catalogue never came";
        App<ShopState>()->SetValue(inApps->ShopResult().Shop);
        LoadShop();
        App<PlayerProfile>()->SetCurrentLevel(30);
        EnterLobby();
        ASSERT_NO_FATAL_FAILURE(AwaitLobby());
        Settle();
    }
    // Every trigger the fake received from the game's install, as "<key> <arguments>".
    std::vector<std::string> Triggers() {
        std::vector<std::string> seen;
        for (const std::string& install : liveOps.InstallIds())
            for (const auto& trigger : liveOps.Triggers(install)) seen.push_back(trigger["key"].get<std::string>() + " " + trigger["arguments"].dump());
        return seen;
    }
    // The warnings and errors logged, a line each.
    std::string OfferLog() {
        std::string lines;
        for (const auto& entry : log->Entries())
            if (entry.level <= Engine::LogLevel::Warning) lines += "\n  " + entry.message;
        return lines;
    }
    bool Received(const std::string& line) {
        for (const std::string& seen : Triggers())
            if (seen == line) return true;
        return false;
    }
};

// The piggy icon shows the bank's 120 coins; tapped where drawn it opens the popup ("Win levels
// to fill it!", the store's price); its buy breaks the bank: "piggy_break_success" with the popup
// creative's id at the fake, the 120 coins granted, counted and in the saved profile.
TEST_F(PiggyAndOffersStoreWorldTest, ThePiggyIconOpensThePopupWhoseBuyBreaksTheBank) {
    ASSERT_NO_FATAL_FAILURE(EnterStoreLobby());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("120")); }, 1500)) << "no piggy icon is drawn:" << eye.TextsDrawn();
    Settle();
    EXPECT_TRUE(App<PlayerProfile>()->PiggyBankData()->IsAvailable);
    ExpectScreenIsUsable();
    const int coins = App<PlayerProfile>()->SoftCurrency();

    ASSERT_TRUE(eye.TapText("120"));
    ASSERT_TRUE(UntilShown("Win levels to fill it!", 300)) << "the piggy popup never showed:" << eye.TextsDrawn();
    ASSERT_TRUE(UntilShown("USD 4.99", 300)) << eye.TextsDrawn();
    Settle();
    EXPECT_TRUE(eye.Shows("Piggy Bank"));
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText("USD 4.99"));
    // The client gives the bank's creatives the bank's id (9).
    ASSERT_TRUE(RunUntil([&] { return Received(R"(piggy_break_success {"id":"9"})") || Received(R"(piggy_break_success {"id":9})"); }, 1500))
        << "the fake got no break; it got:" << ::testing::PrintToString(Triggers());
    ASSERT_TRUE(RunUntil([&] { return App<PlayerProfile>()->SoftCurrency() == coins + 120; }, 600)) << "the bank's coins never came";
    EXPECT_FALSE(App<PlayerProfile>()->PiggyBankData()->IsAvailable);
    EXPECT_EQ(App<PlayerProfile>()->PurchaseCount, 1);
    if (eye.Shows(PurchasePopups::SuccessTitle)) {
        ASSERT_NO_FATAL_FAILURE(DismissSuccess());
    }
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows("Piggy Bank"); }, 600)) << "the popup stayed after the break";
    ASSERT_TRUE(RunUntil([&] { return !gameServer.ConsumedIds().empty(); }, 1000)) << "the reward never reached the game server";
    const std::shared_ptr<PlayerProfile> saved = SavedProfile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SoftCurrency(), coins + 120);
    Settle();
    ExpectScreenIsUsable();
}

// The lobby asks for the lasting offers ("creative_load", "creative_load_2") and shows the ones
// the client holds: those of an earlier answer, kept in "LiveOps/LastingCreatives.json" (here
// the store world's two). Both icons, the limited one with its countdown; tapped where drawn,
// the offer opens ("mega deal", its contents, its store price), is bought where drawn and the
// popup closes.
TEST_F(PiggyAndOffersStoreWorldTest, AnOfferIconOpensItsPopupWhichIsBoughtAndClosed) {
    const Engine::Json world = World(files.BaseUrl());
    const Engine::Json kept{{"creatives", Engine::Json::array()}, {"lasting_creatives", world["triggers"]["creative_load"]["lasting_creatives"]}};
    std::filesystem::create_directories(dataFolder.path / "LiveOps");
    ASSERT_TRUE(Engine::AtomicFile::Write(dataFolder.path / "LiveOps" / "LastingCreatives.json", kept.dump()));
    ASSERT_NO_FATAL_FAILURE(EnterStoreLobby());
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Mega deal") && eye.Shows("Starter"); }, 1500))
        << "no offer icons; the fake got " << ::testing::PrintToString(Triggers()) << "; the log:" << OfferLog() << "; the frame:" << eye.TextsDrawn();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("2d 4h")); }, 300)) << "no countdown:" << eye.TextsDrawn();
    EXPECT_TRUE(Received("creative_load {}") || Received("creative_load null")) << ::testing::PrintToString(Triggers());
    EXPECT_TRUE(Received("creative_load_2 {}") || Received("creative_load_2 null")) << ::testing::PrintToString(Triggers());
    Settle();
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText("Mega deal"));
    ASSERT_TRUE(UntilShown("mega deal", 300)) << "the offer popup never showed:" << eye.TextsDrawn();
    ASSERT_TRUE(UntilShown("USD 4.99", 300)) << eye.TextsDrawn();
    Settle();
    EXPECT_TRUE(eye.Shows("x1000"));
    ExpectScreenIsUsable();

    const int coins = App<PlayerProfile>()->SoftCurrency();
    ASSERT_TRUE(eye.TapText("USD 4.99"));
    ASSERT_TRUE(RunUntil([&] { return App<PlayerProfile>()->SoftCurrency() == coins + 1000; }, 1500)) << "the offer's coins never came";
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows("mega deal"); }, 600)) << "the bought offer's popup stayed";
    if (eye.Shows(PurchasePopups::SuccessTitle)) {
        ASSERT_NO_FATAL_FAILURE(DismissSuccess());
    }
    Settle();
    ExpectScreenIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
