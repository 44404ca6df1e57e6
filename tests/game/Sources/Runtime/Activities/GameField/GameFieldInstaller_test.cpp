/*
 * Loads a board scene through the scene registry and checks what its container hands out: states,
 * counters, factories and the commands for saving and payout. The builder registered under the
 * scene's name creates a GameFieldBoard, adds an installer for the level and then the board's own
 * installer. A test loads that name, steps the driver and resolves from the container of the scene
 * that holds the field view. The second fixture also fills the application context, which lets
 * tests tell what a scene takes from it and what it replaces. Since the builder runs on each load,
 * anything it reads must be set before loading.
 */
#include "game/Sources/Runtime/Activities/GameField/GameFieldInstaller.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverLevelEndPopups.h"
#include "game/Sources/Runtime/System/Interfaces/GameOverCloseServices.h"

#include <gtest/gtest.h>

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Render/Renderer.h"

#include <filesystem>
#include <functional>

#include "engine/Di/DiContainer.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/GameField/Analytics/LevelEndAnalytics.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/SaveGameField.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelFileCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/SaveGameStateCommand.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelPayoutCommands.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupData.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAssetStates.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndStandIns.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "game/Sources/Runtime/System/State/PlaybackSpeedStates.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"

namespace Client::Runtime {
namespace {

// A board scene loaded through the registry: its installer binds the states once per scene,
// the counters capped by the scene's level, and the factory and pool commands that the
// build command receives by injection.
struct LevelInstaller final : Engine::IInstaller {
    // Shared with the test, so the level the scene resolves is the same object the test later
    // passes to initializeGameField.
    std::shared_ptr<LevelConfiguration> level;
    explicit LevelInstaller(std::shared_ptr<LevelConfiguration> l) : level(std::move(l)) {}
    // Binds in the scene's container, not the application's, so each scene caps its counters by
    // the level it was built with.
    void InstallBindings(Engine::DiContainer& c) override { c.Bind<LevelConfiguration>().FromInstance(level); }
};

// Adds no game bindings to the application context, unlike GameFieldSceneTest below, so its test
// shows what the board's bindings can do without a game mode, a day or application-wide powerups.
struct GameFieldInstallerTest : Engine::Testing::EngineTest {};

// Goes from the bare bindings to a filled board: the states are checked first, then the level is
// put on the view, and the cell, model and chip checks at the end rely on that step.
TEST_F(GameFieldInstallerTest, BoardSceneBuildsFromItsBindings) {
    auto& env = *this;
    // The cell texts decide the later checks: "ab" gives cell (0, 0) a stack to pop a chip from,
    // and "m:3" gives cell (1, 0) its moves lock. The gem target of 2 is deliberately below the 5
    // that is written to the counter.
    auto level = Testing::GameFieldBoardTest::Level({"pos:0.0;stack:ab", "pos:1.0;m:3"}, {{"TargetGems", 2}});
    GameFieldBoard board;
    // The builder captures this test's locals by reference, so the scene must be loaded while they
    // are in scope. It fills board, which is how the test reaches the views afterwards.
    env.runtime.Scenes().Registry().Register("GameField", [&](Engine::SceneBuildContext& scene) {
        board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()));
        scene.AddInstaller(std::make_shared<LevelInstaller>(level));
        scene.AddInstaller(*board.installer);
    });
    env.runtime.Scenes().LoadSceneAsync("GameField");
    // The load is asynchronous, so the board is used only after these steps. The assertion that
    // follows ends the test before an empty field view could be dereferenced.
    env.driver.Step(3);
    ASSERT_TRUE(board.fieldView);
    Engine::DiContainer& container = *board.fieldView->GetScene().Container();
    // Two resolves are compared by pointer: a binding that made a new object per request would
    // give two different pointers and fail here.
    EXPECT_EQ(container.Resolve<StacksDropCoordinates>(), container.Resolve<StacksDropCoordinates>());
    EXPECT_EQ(container.Resolve<HandPowerupStackPreviewCoordinatesState>(),
              container.Resolve<HandPowerupStackPreviewCoordinatesState>());
    EXPECT_EQ(container.Resolve<HandPowerupStackPreviewCoordinatesState>()->Value(), std::nullopt);
    // The hand generator's states: one each per scene; the override writes the debug info.
    const auto debugInfo = container.Resolve<NextHandDebugInfoState>();
    // The debug info was resolved before this write and is read after it, so the override has to
    // reach an object that already exists, not one made later from the new value.
    container.Resolve<OverrideNextHandState>()->SetValue({std::string("evil"), false});
    EXPECT_EQ(debugInfo->Value(), std::optional<std::string>("evil"));
    EXPECT_EQ(container.Resolve<LastHandState>(), container.Resolve<LastHandState>());
    EXPECT_EQ(container.Resolve<StacksTypeState>(), container.Resolve<StacksTypeState>());
    auto gems = container.Resolve<CollectGemsState>();
    // A write above the target is cut down, not refused: min(5, 2) stores 2, where a refused write
    // would have left the counter at its starting value.
    gems->SetValue(5);
    EXPECT_EQ(gems->Value(), 2) << "capped at the scene's level target";

    // Creates the two cells of the level on the view; the cell lookups and the field model's size
    // below depend on it having run.
    board.initializeGameField->Execute(board.fieldView, *level);
    EXPECT_EQ(board.fieldView->FieldCells().size(), 2u);
    EXPECT_EQ(board.fieldView->GetCell({1, 0})->LockType(), CellLockType::Moves);
    auto model = container.Resolve<CurrentFieldModeState>()->Value();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->FieldCells().size(), 2u) << "the current model snapshots the views while none is stored";
    auto despawn = container.Resolve<IDespawnChipsCommand>();
    // Takes a chip off the "ab" stack of cell (0, 0). Despawning must switch its object off while
    // the chip can still be read, as the last check does.
    auto chip = board.fieldView->GetCell({0, 0})->ChipsStackView()->PopChipCommand()->Execute(nullptr);
    despawn->Execute(chip);
    EXPECT_FALSE(chip->GetGameObject().ActiveSelf());
}

// The board scene registered as "Activity_Main" over an application context that holds the
// game mode, the day and the application's own UsedPowerups and speed-up state.
struct GameFieldSceneTest : Engine::Testing::EngineTest {
    // Both targets are 5, so the values the tests write (3 gems, 2 planks) stay below the cap and
    // are read back unchanged.
    std::shared_ptr<LevelConfiguration> level =
        Testing::GameFieldBoardTest::Level({"pos:0.0", "pos:1.0"}, {{"TargetGems", 5}, {"TargetWoodPlanks", 5}});
    // The fixture keeps the pointers it binds, so a test can change the mode between loads or
    // compare an application object with what a scene resolves.
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<DailyChallengeDateState> date = std::make_shared<DailyChallengeDateState>();
    std::shared_ptr<UsedPowerups> appPowerups = std::make_shared<UsedPowerups>();
    std::shared_ptr<SpeedUpFlipsDelayState> appSpeedUp = std::make_shared<SpeedUpFlipsDelayState>();
    // Replaced on each load, so it describes the latest scene built.
    GameFieldBoard board;
    std::function<void(GameFieldBoard&)> addToScene; // more of the scene, built after the board
    std::function<void(GameFieldBoard&)> dress; // sets scene fields before the installers run

    // Only binds and registers. No scene is built until Load, which leaves a test time to set the
    // mode, the two hooks or further application bindings.
    GameFieldSceneTest() {
        Engine::DiContainer& app = runtime.ApplicationContext();
        app.Bind<GameModeState>().FromInstance(mode);
        app.Bind<DailyChallengeDateState>().FromInstance(date);
        app.Bind<UsedPowerups>().FromInstance(appPowerups);
        app.Bind<SpeedUpFlipsDelayState>().FromInstance(appSpeedUp);
        // Captures the fixture itself, so the hooks and the level are read when a scene is built,
        // not when it is registered. One registration therefore serves loads with different
        // settings.
        runtime.Scenes().Registry().Register("Activity_Main", [this](Engine::SceneBuildContext& scene) {
            board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()));
            if (dress) dress(board);
            scene.AddInstaller(std::make_shared<LevelInstaller>(level));
            scene.AddInstaller(*board.installer);
            // Runs after the board's installer has been added, yet an installer field set here
            // still takes effect: the level-end test sets m_exitToLobbyBehaviorTree in this hook
            // and resolves it from the container.
            if (addToScene) addToScene(board);
        });
    }
    // Builds a new scene on each call and returns that scene's container. Take the new reference
    // after a second call, because board then points to the newer scene.
    Engine::DiContainer& Load() {
        runtime.Scenes().LoadSceneAsync("Activity_Main");
        driver.Step(3);
        return *board.fieldView->GetScene().Container();
    }
};

// Writes a value other than the starting one to each state, loads the same scene name again and
// expects the starting values back. A state kept outside the scene would carry its old value over.
TEST_F(GameFieldSceneTest, ASecondLoadStartsEveryCounterAndFlagAfresh) {
    {
        // The inner block ends the life of this reference, so the checks after the second load
        // cannot read the first container by mistake.
        Engine::DiContainer& scene = Load();
        scene.Resolve<LevelScoreState>()->SetValue(50);
        scene.Resolve<CollectGemsState>()->SetValue(3);
        scene.Resolve<NumOfRemovedWoodenPlanksState>()->SetValue(2);
        scene.Resolve<LevelMovesState>()->SetValue(4);
        scene.Resolve<BanksRefreshCountState>()->SetValue(2);
        for (bool value : {true}) {
            scene.Resolve<PlayOnUsedState>()->SetValue(value);
            scene.Resolve<ReviveUsedState>()->SetValue(value);
            scene.Resolve<LoseLevelState>()->SetValue(value);
            scene.Resolve<LevelAppearedState>()->SetValue(value);
            scene.Resolve<UseShuffleState>()->SetValue(value);
            scene.Resolve<GameBoardTutorialTriggerState>()->SetValue(value);
            // Inverted because this flag starts as true: writing true would leave it unchanged and
            // the check after the second load would prove nothing.
            scene.Resolve<IngameBannerPlaceAvailableState>()->SetValue(!value);
        }
        // Goes to the scene's own object; the last check of the test confirms that the
        // application's list stayed empty.
        scene.Resolve<UsedPowerups>()->Add(BoosterType::Hammer);
        scene.Resolve<Analytics::AlarmCountState>()->SetValue(1);
    }
    // Runs the builder again, giving a new board and a new container under the same scene name.
    Engine::DiContainer& scene = Load();
    EXPECT_EQ(scene.Resolve<LevelScoreState>()->Value(), 0);
    EXPECT_EQ(scene.Resolve<CollectGemsState>()->Value(), 0);
    EXPECT_EQ(scene.Resolve<NumOfRemovedWoodenPlanksState>()->Value(), 0);
    EXPECT_EQ(scene.Resolve<LevelMovesState>()->Value(), 0);
    EXPECT_EQ(scene.Resolve<BanksRefreshCountState>()->Value(), 0);
    EXPECT_FALSE(scene.Resolve<PlayOnUsedState>()->Value());
    EXPECT_FALSE(scene.Resolve<ReviveUsedState>()->Value());
    EXPECT_FALSE(scene.Resolve<LoseLevelState>()->Value());
    EXPECT_FALSE(scene.Resolve<LevelAppearedState>()->Value());
    EXPECT_FALSE(scene.Resolve<UseShuffleState>()->Value());
    EXPECT_FALSE(scene.Resolve<GameBoardTutorialTriggerState>()->Value());
    EXPECT_TRUE(scene.Resolve<IngameBannerPlaceAvailableState>()->Value());
    EXPECT_TRUE(scene.Resolve<UsedPowerups>()->Value().empty());
    EXPECT_EQ(scene.Resolve<Analytics::AlarmCountState>()->Value(), 0);
    EXPECT_TRUE(appPowerups->Value().empty()) << "the game field's boosters are its own";
}

TEST_F(GameFieldSceneTest, TheSceneShadowsTheApplicationsUsageAndSpeedStates) {
    Engine::DiContainer& scene = Load();
    // The application context holds both types too, so a scene that did not bind them itself would
    // hand out the application's objects and these comparisons would fail.
    EXPECT_NE(scene.Resolve<UsedPowerups>(), appPowerups);
    EXPECT_NE(scene.Resolve<SpeedUpFlipsDelayState>(), appSpeedUp);
    // Shadowing works in one direction: the application context still returns its own object while
    // the scene is loaded.
    EXPECT_EQ(runtime.ApplicationContext().Resolve<UsedPowerups>(), appPowerups);
    EXPECT_EQ(scene.Resolve<UsedPowerups>(), scene.Resolve<UsedPowerups>()) << "one per scene";
    EXPECT_EQ(scene.Resolve<Analytics::LevelProgressAnalyticsInfo>(), scene.Resolve<Analytics::LevelProgressAnalyticsInfo>());
    // TryResolve returns null for a type that is not bound, as the level-end test below shows, so
    // a non-null result proves the binding.
    EXPECT_NE(scene.TryResolve<Analytics::LevelStuckCountState>(), nullptr);
    EXPECT_NE(scene.TryResolve<DeleteLevelSaveCommand>(), nullptr);
}

TEST_F(GameFieldSceneTest, TheGameModeChoosesTheLevelFileCommands) {
    struct Case {
        GameMode mode;
        bool daily;
    };
    for (const Case& c : {Case{GameMode::Journey, false}, Case{GameMode::DailyChallenge, true}}) {
        SCOPED_TRACE(c.daily ? "daily challenge" : "journey");
        // Set before the load, so the mode is in place whether a command is chosen while binding
        // or when it is first resolved.
        mode->SetValue(c.mode);
        Engine::DiContainer& scene = Load();
        const auto writer = scene.Resolve<IWriteGameSaveCommand>();
        const auto loader = scene.Resolve<ILoadGameSaveCommand>();
        // Each cast is compared with the expected flag, so a row checks both the class that must
        // be there and the one that must not. For the journey row the daily cast has to be null
        // (false == false) and the journey cast non-null (true == true).
        EXPECT_EQ(dynamic_cast<WriteDailyChallengeSaveCommand*>(writer.get()) != nullptr, c.daily);
        EXPECT_EQ(dynamic_cast<LoadDailyChallengeSaveCommand*>(loader.get()) != nullptr, c.daily);
        EXPECT_EQ(dynamic_cast<WriteJourneyLevelSaveCommand*>(writer.get()) != nullptr, !c.daily);
        EXPECT_EQ(dynamic_cast<LoadJourneyGameSaveCommand*>(loader.get()) != nullptr, !c.daily);
        EXPECT_EQ(writer, scene.Resolve<IWriteGameSaveCommand>());
        EXPECT_NE(scene.TryResolve<SaveGameStateCommand>(), nullptr);
        EXPECT_EQ(scene.TryResolve<SaveGameStateCommand>(), scene.TryResolve<SaveGameStateCommand>());
        const auto payout = scene.Resolve<IUpdateProgressCommand>();
        EXPECT_EQ(dynamic_cast<UpdateDailyChallengeProgressCommand*>(payout.get()) != nullptr, c.daily);
        EXPECT_EQ(dynamic_cast<UpdateJourneyProgressCommand*>(payout.get()) != nullptr, !c.daily);
    }
}

TEST_F(GameFieldSceneTest, TheLevelEndPartsTakeTheScenesServices) {
    // Declared outside the hook because the hook runs inside Load; it fills them by reference, and
    // the checks after the load read them.
    Engine::Ref<SaveGameField> saver;
    Engine::Ref<ExitToLobbyBehaviorTree> exit;
    addToScene = [&](GameFieldBoard& built) {
        Engine::GameObject& object = Engine::GameObject::Create("LevelEnd", &built.root->GetTransform());
        saver = object.AddComponent<SaveGameField>();
        exit = object.AddComponent<ExitToLobbyBehaviorTree>();
        // Hands the component to the installer, which binds this very object; the pointer
        // comparison after the load would fail if the container made one of its own.
        built.installer->m_exitToLobbyBehaviorTree = exit;
    };
    Engine::DiContainer& scene = Load();
    EXPECT_EQ(scene.Resolve<ExitToLobbyBehaviorTree>().get(), exit.Get()) << "bound as an instance";
    auto file = std::dynamic_pointer_cast<LevelFileCommands>(scene.Resolve<ILevelFileCommands>());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(saver->m_saveGameStateCommand, file) << "the pause saver resolved the scene's level file";
    EXPECT_NE(std::dynamic_pointer_cast<Analytics::LevelEndAnalytics>(scene.Resolve<ILevelEndAnalytics>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameOverLevelEndPopups>(scene.Resolve<ILevelEndPopups>()), nullptr);
    EXPECT_NE(scene.TryResolve<IRestartLevelPopup>(), nullptr);
    EXPECT_NE(scene.TryResolve<IStreakBrokenWarningPopup>(), nullptr);
    // The fixture binds no streak, league, piggy bank or wheel service on the application context,
    // so null shows that the scene adds no substitute, which would hide the application's real
    // one.
    EXPECT_EQ(scene.TryResolve<IStreakProgress>(), nullptr) << "the level reaches the application's streak service";
    EXPECT_NE(scene.TryResolve<IJoinRaceNotice>(), nullptr);
    EXPECT_NE(scene.TryResolve<IProfileSaveCommand>(), nullptr);
    EXPECT_NE(scene.TryResolve<MultiplyLevelWinState>(), nullptr);
    EXPECT_NE(scene.TryResolve<IRaceNotices>(), nullptr);
    EXPECT_EQ(scene.TryResolve<ILeagueScore>(), nullptr) << "the level reaches the application's league score";
    EXPECT_EQ(scene.TryResolve<IPiggyBankContribution>(), nullptr) << "the level reaches the application's piggy bank";
    EXPECT_EQ(scene.TryResolve<IWinnersWheelConfigurations>(), nullptr) << "the level reaches the application's wheel tiers";
}

// A pause mid-level writes the level through the scene's real save command into the runtime's
// data folder, and the scene's loader reads the same counters and board back; resuming writes
// nothing more.
TEST_F(GameFieldSceneTest, APauseSavesTheLevelAndTheLoaderReadsItBack) {
    // Lets the test raise and release the pause itself; the saver sees each change in the driver
    // step that follows it.
    auto input = std::make_shared<Engine::ScriptedInputSource>();
    runtime.SetInputSource(input);
    addToScene = [](GameFieldBoard& built) {
        Engine::GameObject::Create("LevelEnd", &built.root->GetTransform()).AddComponent<SaveGameField>();
    };
    Engine::DiContainer& scene = Load();
    // Puts the two cells on the board before the pause, so the saved field has something to give
    // back.
    board.initializeGameField->Execute(board.fieldView, *level);
    // Three different numbers (3, 2 and 7), so a save or load that swapped two counters would be
    // noticed.
    scene.Resolve<CollectGemsState>()->SetValue(3);
    scene.Resolve<NumOfRemovedWoodenPlanksState>()->SetValue(2);
    scene.Resolve<LevelMovesState>()->SetValue(7);

    const std::filesystem::path file = dataFolder.path / "saved_level.json";
    // The file must be absent first, or finding it after the pause would not show that the pause
    // wrote it.
    ASSERT_FALSE(std::filesystem::exists(file));
    input->SetPause(true);
    driver.Step(1);
    ASSERT_TRUE(std::filesystem::exists(file)) << "written in the test's own data folder";
    const auto written = std::filesystem::last_write_time(file);

    // Reads through the scene's own loader, so the writer and the loader are checked against each
    // other and not against a fixed file format.
    const auto saved = scene.Resolve<ILoadGameSaveCommand>()->Execute(*level);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->CurrentCollectGems, 3);
    EXPECT_EQ(saved->RemovedWoodenPlanks, 2);
    EXPECT_EQ(saved->CurrentMovesNum, 7);
    ASSERT_TRUE(saved->LevelConfiguration && saved->LevelConfiguration->Field());
    EXPECT_EQ(saved->LevelConfiguration->Field()->Cells().size(), 2u);

    input->SetPause(false);
    driver.Step(1);
    EXPECT_EQ(std::filesystem::last_write_time(file), written) << "resuming saves nothing";
}

// The scene's coins counter and quit handler, and the chapter's look of the cells.
TEST_F(GameFieldSceneTest, TheSceneRegistersItsCountersAndBuildsCellsInTheChaptersLook) {
    // These live on the application context and so outlast a scene, which is what makes a counter
    // left behind by the first load detectable after the second.
    auto counters = std::make_shared<SoftCurrencyCounterViewStateContainer>();
    auto chapter = std::make_shared<CurrentChapterState>();
    runtime.ApplicationContext().Bind<SoftCurrencyCounterViewStateContainer>().FromInstance(counters);
    runtime.ApplicationContext().Bind<CurrentChapterState>().FromInstance(chapter);
    Engine::Ref<SoftCurrencyCounterViewState> counter;
    Engine::Ref<GameSceneApplicationQuitHandler> quit;
    // Captured by reference and read on each build: false for the first load, true for the second,
    // so one hook covers both looks.
    bool chapterLook = false;
    dress = [&](GameFieldBoard& built) {
        if (chapterLook) {
            auto asset = std::make_shared<ChapterAsset>();
            // Built from an empty JSON object: the name is enough, since the test finds the
            // chapter's cell by it.
            asset->ChapterCellTemplate = Engine::ObjectTemplate::Read("ChapterCell", Engine::Json::object(), Engine::EmptyAssetResolver{},
                                                                      Engine::AssetComponentRegistry::Default());
            // Happens while the scene is being built, before its installers are added, so the cell
            // factory finds the chapter already set.
            chapter->SetValue(asset);
        }
        counter = built.root->AddComponent<SoftCurrencyCounterViewState>();
        quit = built.root->AddComponent<GameSceneApplicationQuitHandler>();
        built.installer->m_softCurrencyCounterViewState = counter;
        built.installer->m_gameSceneApplicationQuitHandler = quit;
    };

    Engine::DiContainer& first = Load();
    EXPECT_EQ(counters->Find("Activity_Main"), counter);
    EXPECT_EQ(first.Resolve<GameSceneApplicationQuitHandler>().get(), quit.Get());
    // A cell's content is an instance of the board's template, so its name is the template's name
    // with "(Clone)" added.
    EXPECT_EQ(first.Resolve<ICellsFactory>()->Create()->CellContent()->Name(), board.cellContentTemplate->Name() + "(Clone)")
        << "no chapter asset: the default content";

    chapterLook = true;
    // The hook overwrites counter during the next load, so the first one is copied here for the
    // comparison.
    const auto firstCounter = counter;
    Engine::DiContainer& second = Load();
    EXPECT_NE(counter, firstCounter);
    EXPECT_EQ(counters->Find("Activity_Main"), counter) << "a second load registers its own counter";
    // One view, not two: the second scene's counter takes the place of the first instead of
    // joining it.
    EXPECT_EQ(counters->Views().size(), 1u);
    // The chapter's cell draws inside the content's model; locks and highlight stay the content's.
    const auto content = second.Resolve<ICellsFactory>()->Create()->CellContent();
    // Stays null when no child has the name, and the assertion after the loop stops the test
    // before it is used.
    Engine::GameObject* model = nullptr;
    for (int i = 0; i < content->ChildCount(); ++i)
        if (content->GetChild(i).Name() == "CellModel") model = &content->GetChild(i);
    ASSERT_NE(model, nullptr);
    ASSERT_GE(model->ChildCount(), 1);
    // The chapter's cell is expected as the last child, after whatever children the model already
    // had.
    EXPECT_EQ(model->GetChild(model->ChildCount() - 1).Name(), "ChapterCell");
    for (const auto& renderer : model->GetComponents<Engine::Renderer>()) EXPECT_FALSE(renderer->Enabled()) << "the default look is off";
}

} // namespace
} // namespace Client::Runtime
