#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/ScriptedDrops.h"

namespace Client::Runtime::Testing {

// A level in the real game-field scene that Play in the stand-in lobby loaded, played by
// scripted drops through the scene's own input handler.
struct GameFieldRunTest : EndToEndTest {
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Ref<GameFieldSceneRoot> root;
    std::unique_ptr<ScriptedStackDrag> drag;

    // `edit` changes the scene table last, as EndToEndTest's does.
    explicit GameFieldRunTest(std::function<void(BTE::Assets::GameSceneTable&)> edit = {}) : EndToEndTest(std::move(edit)) {
        Engine::Screen::SetSize(720, 1280);
        runtime.SetInputSource(input);
    }

    // EndToEndTest's, with the screen size and the scripted input in the new runtime; the
    // scene found and its drags are dropped first.
    void QuitAndStartAgain() {
        drag.reset();
        root = {};
        EndToEndTest::QuitAndStartAgain();
        Engine::Screen::SetSize(720, 1280);
        Game().SetInputSource(input);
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
    // Drops, each played to its end, until the level is won or lost or no drop is left (at
    // most `most`); the number of drops.
    int DropToTheEnd(int most = 100) {
        int drops = 0;
        while (drops < most && !Ended() && ScriptedDrops::DropOnFreeCell(*root->Play, root->Board, *drag)) {
            ++drops;
            EXPECT_TRUE(RunUntil([&] { return root->Play->Idle(); })) << "the turn never ended";
        }
        return drops;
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
    void ContinueOnLevelWonPopup() {
        const LevelWonPopup& popup = root->Parts.WonPopup;
        ASSERT_TRUE(popup.View && popup.ContinueButton);
        ASSERT_TRUE(RunUntil([&] { return popup.View->GetGameObject().ActiveInHierarchy() && popup.ContinueButton->IsInteractable(); }))
            << "the level-won popup never offered continue";
        Engine::BaseEventData submit;
        popup.ContinueButton->OnSubmit(submit);
    }

    void ExpectNoErrorLogged() {
        for (const auto& entry : log->Entries())
            if (entry.level <= Engine::LogLevel::Error) ADD_FAILURE() << entry.message;
    }
};

} // namespace Client::Runtime::Testing
