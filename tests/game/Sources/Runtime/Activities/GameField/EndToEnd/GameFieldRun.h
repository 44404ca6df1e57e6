#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/DrawnDrops.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/ScriptedDrops.h"

namespace Client::Runtime::Testing {

// A level in the real game-field scene that Play in the lobby loaded, played by
// scripted drops through the scene's own input handler.
struct GameFieldRunTest : EndToEndTest {
    Engine::Ref<GameFieldSceneRoot> root;
    std::unique_ptr<ScriptedStackDrag> drag;

    // `edit` changes the scene table last and `liveOps` is the client, as EndToEndTest's are.
    explicit GameFieldRunTest(std::function<void(BTE::Assets::GameSceneTable&)> edit = {},
                              std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps = nullptr)
        : EndToEndTest(std::move(edit), std::move(liveOps)) {
        Engine::Screen::SetSize(720, 1280);
    }

    // EndToEndTest's, with the screen size and the scripted input in the new runtime; the
    // scene found and its drags are dropped first.
    void QuitAndStartAgain() {
        drag.reset();
        root = {};
        EndToEndTest::QuitAndStartAgain();
        Engine::Screen::SetSize(720, 1280);
    }

    // A row of eleven cells: the six free ones lie apart, between cells locked until the
    // seventh move, so six drops fill the board without a merge whatever the hand brings, while
    // the score target is open; after a second chance the seventh drop opens the row and stacks
    // can merge.
    static nlohmann::ordered_json RowLevel(int playOnCost) {
        nlohmann::ordered_json level = JourneyLevel(1);
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (int x = 0; x <= 10; ++x) cells.push_back("pos:" + std::to_string(x) + ".0" + (x % 2 == 1 ? ";m:7" : ""));
        level["Field"]["CellsString"] = cells;
        level["MaxBlockSize"] = 6;
        level["PlayOnCost"] = playOnCost;
        return level;
    }

    static std::filesystem::path Golden(const char* name) { return std::filesystem::path(__FILE__).parent_path() / name; }

    // Level 1 is `level`, its tutorial passed; Play in the lobby, then the level found.
    void PlayLevelOne(const nlohmann::ordered_json& level) {
        WriteJourneyStartingWith(level);
        App<PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
        EnterLobby();
        analytics.Take();
        PlayFromLobby();
        FindLevel();
    }
    // The scene Play loaded, once its start-up has let the level appear and the turn is idle.
    void FindLevel() {
        ASSERT_TRUE(RunUntil([&] {
            root = Scenes().FindObjectOfType<GameFieldSceneRoot>();
            return root && root->Play && root->Play->Appeared->Value();
        })) << "the level never appeared";
        drag = std::make_unique<ScriptedStackDrag>(*root->Play, *input, [this] { Frame(); });
        ASSERT_TRUE(RunUntil([&] { return root->Play->Idle(); }));
    }
    template <typename T>
    std::shared_ptr<T> Scene() {
        return root->GetScene().Container()->Resolve<T>();
    }

    bool Ended() const { return root->Play->Won->Value() || root->Play->Lost->Value(); }
    // Drops where the hand and the board are drawn, each played to its end, until the level
    // is won or lost (at most `most`); the number of drops.
    int DropToTheEnd(int most = 100) {
        int drops = 0;
        while (drops < most && !Ended()) {
            ExpectLevelIsUsable();
            ::testing::AssertionResult dropped = DrawnDrops::DropOnFreeCell(eye, *root->Play, root->Board);
            if (!dropped) {
                ADD_FAILURE() << "no drop as drawn: " << dropped.message();
                break;
            }
            ++drops;
            EXPECT_TRUE(RunUntil([&] { return root->Play->Idle(); })) << "the turn never ended";
        }
        return drops;
    }

    // What a player needs of the level as drawn: one camera per object and usable controls.
    // The level's texts (level number, goal and its count, score) join here once the level's
    // interface is drawn: ExpectHudShows.
    void ExpectLevelIsUsable() { ExpectScreenIsUsable(); }

    // The level's interface label `name` reads `text`: as drawn when its label is drawn,
    // else (the level's interface not drawn yet) as the label holds it.
    void ExpectHudShows(const std::string& name, const std::string& text) {
        if (!eye.DrawnBy(name).empty()) {
            EXPECT_TRUE(eye.ShowsAt(name, text));
            return;
        }
        Engine::Ref<Engine::TextLabel> label;
        for (const Engine::Ref<Engine::TextLabel>& l : root->Parts.Hud->GetComponentsInChildren<Engine::TextLabel>(true))
            if (l->GetGameObject().Name() == name) label = l;
        ASSERT_TRUE(label) << "the level's interface has no label '" << name << "'";
        EXPECT_EQ(label->GetText(), text) << "'" << name << "' (not drawn yet)";
    }
    // The cells without lock and without chips.
    int EmptyOpenCells() const {
        int empty = 0;
        for (const auto& [coordinates, cell] : root->Board.fieldView->FieldCells())
            empty += cell->LockType() == CellLockType::None && cell->ChipsStackView()->ChipsCount() == 0 ? 1 : 0;
        return empty;
    }

    // The level-won popup shown, its continue pressed as a submit (only an active,
    // interactable button answers one).
    // The level-won popup shown (with `level`, the number the player sees, and the level's coins
    // when given), its Continue tapped where it is drawn.
    void ContinueOnLevelWonPopup(std::optional<int> level = std::nullopt) {
        const LevelWonPopup& popup = root->Parts.WonPopup;
        ASSERT_TRUE(popup.View && popup.ContinueButton);
        ASSERT_TRUE(RunUntil([&] { return popup.View->GetGameObject().ActiveInHierarchy() && popup.ContinueButton->IsInteractable(); }))
            << "the level-won popup never offered continue";
        Frame(); // drawn as it offers continue
        ExpectScreenIsUsable();
        ExpectCoinsCounterClearOf(popup);
        if (level) {
            EXPECT_TRUE(eye.ShowsAt("LevelText", std::to_string(*level)));
            EXPECT_TRUE(eye.ShowsAt("WinCoinsText", std::to_string(root->Play->Level->CurrencyReward())));
        }
        ASSERT_TRUE(eye.TapText("Continue"));
    }

    // The coins counter, drawn over the level-won popup, lies beside its panel, not on it.
    void ExpectCoinsCounterClearOf(const LevelWonPopup& popup) {
        ASSERT_TRUE(root->Parts.CoinCounter);
        const Engine::GameObject* panel = FindIn(popup.View->GetGameObject().GetTransform(), "Panel");
        ASSERT_TRUE(panel);
        const std::optional<Engine::Rect> counter = eye.DrawnArea(root->Parts.CoinCounter->GetGameObject());
        const std::optional<Engine::Rect> drawn = eye.DrawnArea(*panel);
        ASSERT_TRUE(counter) << "the coins counter is not drawn over the popup";
        ASSERT_TRUE(drawn) << "the popup's panel is not drawn";
        EXPECT_FALSE(counter->Overlaps(*drawn)) << "the coins counter at " << Engine::Testing::PlayerEye::Describe(*counter)
                                                << " lies on the popup's panel at " << Engine::Testing::PlayerEye::Describe(*drawn);
    }

    // The ad nodes' line for an interstitial the ad manager refused (nothing is loaded in these
    // runs) is the one expected error.
    void ExpectNoErrorLogged() {
        for (const auto& entry : log->Entries()) {
            const bool refusedAd = entry.message.rfind("ShowInterstitial for placement ", 0) == 0 && entry.message.ends_with(" failed");
            if (entry.level <= Engine::LogLevel::Error && !refusedAd) ADD_FAILURE() << entry.message;
        }
    }
};

} // namespace Client::Runtime::Testing
