/*
 * Runs the unlock tutorial check through simulated level starts and asserts which popup opens,
 * which funnel events and haptics go out, and what is recorded afterwards. LevelStart builds a
 * board, wires a new check component to the fixture's services and steps a fake clock until the
 * tree stops running. Profile, settings store, funnel and popups outlive a single LevelStart, so
 * calls within one test depend on their order: a popup recorded in one start is expected to be
 * absent from the next. The last two tests run trees by hand, one to check waiting on an
 * appearance animation, the other to check how popups close.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/CheckUnlockTutorialsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/TutorialPopupTrees.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileExtensions.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/engine/Storage/TemporaryFolder.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Playback/PlaybackFixture.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using BehaviorTree::NodeStatus;
using BehaviorTree::Engine::BehaviorTreeYieldInstruction;

struct DataFolder {
    Engine::Testing::TemporaryFolder folder{"hexgame-unlock"};
    std::filesystem::path Settings() const { return folder.path / "settings.sqlite3"; }
    // Opens a store on the file from Settings() at each call. The path is a method so that a test
    // can later open the same file a second time.
    Engine::RuntimeOptions Options() const {
        Engine::RuntimeOptions options;
        options.persistentDataPath = folder.path;
        options.settings = Engine::OpenSettingsStore(Settings());
        return options;
    }
};

// Every funnel event with the chicken flag as it stood when the event was sent.
struct RecordingUnlockFunnel final : CheckUnlockTutorialsBehaviorTree::FunnelCommand {
    // Execute dereferences this, so it has to be set before the first event; the fixture's
    // constructor does that.
    std::shared_ptr<PlayerProfile> profile;
    std::vector<Analytics::FunnelAnalyticsEventData> sent;
    // Runs parallel to sent: entry i is the flag's value when event i arrived. Reading the profile
    // after the run would show only the final value, not whether the event went out before the
    // flag was set.
    std::vector<bool> chickenFlag;
    void Execute(Analytics::FunnelAnalyticsEventData data) override {
        sent.push_back(std::move(data));
        chickenFlag.push_back(profile->ChickenTutorialShown);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : sent) names.push_back(event.FunnelName);
        return names;
    }
};

// A game field on a runtime whose settings live in SQLite in a temporary data folder.
struct UnlockTutorialsTest : ::testing::Test {
    // Members are built in declaration order and destroyed in reverse, so this order matters. The
    // folder has to exist before the runtime takes its options from it, and the clock before the
    // scoped clock and the driver that use it. In turn the runtime is gone before the folder is.
    DataFolder folder;
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedLogCapture log;
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime{folder.Options()};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::Scene scene = runtime.Scenes().CreateScene("GameField");
    std::shared_ptr<ChipColorSettings> colors = std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn());
    GameFieldBoard board = GameFieldBoard::Build(colors);
    // False until the board made by the initializer above has been filled. The first BuildBoard
    // uses that board as it is; later calls replace it.
    bool built = false;

    // A fresh board for each level start.
    void BuildBoard(const std::shared_ptr<LevelConfiguration>& level) {
        if (built) {
            // Keeps hold of the old root, because the next line overwrites board and with it the
            // handle needed to destroy the old objects.
            Engine::Ref<Engine::GameObject> old = board.root;
            // The replacement gets its own copy of the color settings instead of sharing the
            // object given to the first board.
            board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(*colors));
            old->SetActive(false);
            Engine::Object::Destroy(old.Get());
            // Lets a frame pass between destroying the old board and filling the new one.
            driver.Step();
        }
        built = true;
        GameFieldBoardTest::Build(board, level);
    }

    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameConfiguration> configuration = std::make_shared<GameConfiguration>();
    std::shared_ptr<RecordingHaptic> haptics = std::make_shared<RecordingHaptic>();
    std::shared_ptr<RecordingUnlockFunnel> funnel = std::make_shared<RecordingUnlockFunnel>();
    std::shared_ptr<HapticsConfigurationProvider> hapticTable = std::make_shared<HapticsConfigurationProvider>();
    Engine::GameObject& popups = Engine::GameObject::Create("Popups");
    // Positions matter: MakeCheck and several tests pick popups by index (0 Hammer, 3 Wood, 5
    // Gems), and LevelStart reports names in this order. A new popup belongs at the end, or those
    // indices must change too.
    std::vector<std::pair<const char*, Engine::Ref<Engine::GameObject>>> shown;
    Engine::Ref<Engine::TextLabel> hammerText, shuffleText, handText;

    UnlockTutorialsTest() {
        runtime.Scenes().SetActiveScene(scene);
        funnel->profile = profile;
        // The boosters table is optional and has to be given a value before the Set calls below
        // reach through it.
        configuration->BoostersConfiguration.emplace();
        // The third number is the level, as shown to the player, that unlocks the booster: 3, 5
        // and 7 here. The profile's current level is one lower, so SetCurrentLevel(2) reaches the
        // hammer and SetCurrentLevel(6) reaches all three boosters.
        configuration->BoostersConfiguration->Set("Hammer", BoosterConfiguration{2, 100, 3});
        configuration->BoostersConfiguration->Set("Shuffle", BoosterConfiguration{2, 100, 5});
        configuration->BoostersConfiguration->Set("Hand", BoosterConfiguration{2, 100, 7});
        for (const char* name : {"Hammer", "Shuffle", "Hand", "Wood", "Chicken", "Gems", "Sleeping", "PepperBombs"}) {
            Engine::GameObject& popup = Engine::GameObject::Create(name, &popups.GetTransform());
            // Popups start closed, so one found active after a run was opened by the tree under
            // test.
            popup.SetActive(false);
            shown.emplace_back(name, popup);
        }
        auto label = [this](const char* name) {
            return Engine::Ref<Engine::TextLabel>(Engine::GameObject::Create(name, &popups.GetTransform()).AddComponent<Engine::TextLabel>());
        };
        hammerText = label("HammerText");
        shuffleText = label("ShuffleText");
        handText = label("HandText");
    }

    // Creates a new object and component per call, but hands over the fixture's shared profile,
    // funnel and popups. It reads board.fieldView at once, so BuildBoard has to come first;
    // otherwise the check would look at the previous board.
    Engine::Ref<CheckUnlockTutorialsBehaviorTree> MakeCheck(const std::shared_ptr<LevelConfiguration>& level) {
        auto& tree = Engine::GameObject::Create("Check").AddComponent<CheckUnlockTutorialsBehaviorTree>();
        tree.m_hammerUnlockPopup = shown[0].second;
        tree.m_shuffleUnlockPopup = shown[1].second;
        tree.m_handUnlockPopup = shown[2].second;
        tree.m_woodUnlockPopup = shown[3].second;
        tree.m_chickenUnlockPopup = shown[4].second;
        tree.m_gemsUnlockPopup = shown[5].second;
        tree.m_sleepingTileUnlockPopup = shown[6].second;
        tree.m_pepperBombsUnlockPopup = shown[7].second;
        tree.m_hammerUnlockText = hammerText;
        tree.m_shuffleUnlockText = shuffleText;
        tree.m_handUnlockText = handText;
        tree.m_playerProfile = profile;
        tree.m_gameConfigurationProvider = std::make_shared<FixedConfigurationProvider<GameConfiguration>>(configuration);
        tree.m_playOneShotHaptic = haptics;
        tree.m_sendFunnelAnalyticsEventCommand = funnel;
        tree.m_levelConfiguration = level;
        tree.m_hapticsConfigurationProvider = hapticTable;
        tree.m_gameFieldView = board.fieldView;
        return tree;
    }

    // One level start: a fresh board and check, run to its end; the popups it opened.
    std::vector<std::string> LevelStart(const std::vector<std::string>& cells, nlohmann::ordered_json targets = {}) {
        // An omitted or empty targets argument arrives as JSON null; it becomes an empty object so
        // that Level receives an object in either case.
        if (targets.is_null()) targets = nlohmann::ordered_json::object();
        auto level = GameFieldBoardTest::Level(cells, targets);
        BuildBoard(level);
        // Closes what an earlier start left open, so the result names just this start's popups.
        for (auto& [name, popup] : shown) popup->SetActive(false);
        Engine::Ref<CheckUnlockTutorialsBehaviorTree> check = MakeCheck(level);
        auto& instruction = check->GetGameObject().AddComponent<BehaviorTreeYieldInstruction>();
        instruction.Run(check->Execute());
        // Bounded at 500 steps of 10 ms, 5 seconds of fake time, so a tree that hangs fails the
        // expectation below instead of blocking the test run.
        for (int i = 0; i < 500 && instruction.Status() == NodeStatus::Running; ++i) driver.Step(1, 10ms);
        EXPECT_EQ(instruction.Status(), NodeStatus::Success) << "the check always succeeds";
        std::vector<std::string> opened;
        // Collects in table order, not in order of opening. Since it looks at all popups,
        // comparing with a single name also proves that no second one opened.
        for (const auto& [name, popup] : shown)
            if (popup->ActiveSelf()) opened.emplace_back(name);
        return opened;
    }
    using Names = std::vector<std::string>;
};

TEST_F(UnlockTutorialsTest, AtMostOnePopupPerLevelStartInTableOrder) {
    profile->SetCurrentLevel(2); // the level shown as 3 unlocks the hammer
    profile->SetHammerPowerupsNumber(4);
    // Hammer and wood both qualify in this start, by level and by target. Just the hammer may
    // open, and the wood popup has to wait for the next start.
    EXPECT_EQ(LevelStart({"pos:0.0;w:2", "pos:1.0"}, {{"TargetWoodPlanks", 2}}), Names{"Hammer"});
    EXPECT_EQ(hammerText->GetText(), "x4");
    EXPECT_EQ(LevelStart({"pos:0.0;w:2", "pos:1.0"}, {{"TargetWoodPlanks", 2}}), Names{"Wood"}) << "the planks come next";
    EXPECT_EQ(LevelStart({"pos:0.0;w:2", "pos:1.0"}, {{"TargetWoodPlanks", 2}}), Names{}) << "each record shows once";
    EXPECT_EQ(funnel->Names(), (Names{"Hammer_Unlock", "Wood_Unlock"}));
    for (const auto& event : funnel->sent) {
        EXPECT_EQ(event.ScreenName, "Game_Screen");
        EXPECT_EQ(event.GameMode, GameMode::Journey);
    }
    // An ASSERT, because the next line indexes the list. Three starts opened two popups, hence two
    // haptics.
    ASSERT_EQ(haptics->played.size(), 2u);
    EXPECT_EQ(haptics->played[0], hapticTable->FirstEntry(Haptic::HapticConfig::EntryType::UnlockFeature));
    EXPECT_TRUE(profile->WoodTutorialShown);
}

TEST_F(UnlockTutorialsTest, APlayerPastTheUnlockLevelsMeetsTheBoostersOneStartAtATime) {
    // Shown as 21, which is past 3, 5 and 7, so the three boosters qualify from the first start
    // and the table order decides who goes first.
    profile->SetCurrentLevel(20);
    profile->SetShufflePowerupsNumber(1);
    profile->SetHandPowerupsNumber(3);
    EXPECT_EQ(LevelStart({"pos:0.0"}), Names{"Hammer"});
    EXPECT_EQ(LevelStart({"pos:0.0"}), Names{"Shuffle"});
    EXPECT_EQ(shuffleText->GetText(), "x1");
    EXPECT_EQ(LevelStart({"pos:0.0"}), Names{"Hand"});
    EXPECT_EQ(handText->GetText(), "x3");
    EXPECT_EQ(LevelStart({"pos:0.0"}), Names{});
    EXPECT_EQ(funnel->Names(), (Names{"Hammer_Unlock", "Shuffle_Unlock", "Hand_Unlock"}));
}

// The blocker rows: what makes each appear, and the board (not a target) for pepper bombs.
TEST_F(UnlockTutorialsTest, BlockerRowsFollowTheirTargetsAndTheBoard) {
    struct Case {
        const char* name;
        std::vector<std::string> cells;
        nlohmann::ordered_json targets;
        Names expected;
    };
    // The rows share one profile and depend on their order. The last two repeat earlier blockers
    // and expect nothing. "chickens again" uses a different cell and target from the first row,
    // yet stays silent, so both kinds of egg share one record.
    const Case cases[] = {
        {"brown eggs alone", {"pos:0.0;chb:True", "pos:1.0"}, {{"TargetEggsBrown", 1}}, {"Chicken"}},
        {"gems", {"pos:0.0"}, {{"TargetGems", 2}}, {"Gems"}},
        {"sleeping tiles", {"pos:0.0"}, {{"TargetSleepingTile", 2}}, {"Sleeping"}},
        {"pepper bombs on the board, no target", {"pos:0.0;pb:2", "pos:1.0"}, {}, {"PepperBombs"}},
        {"chickens again", {"pos:0.0;ch:True", "pos:1.0"}, {{"TargetEggs", 1}}, {}},
        {"pepper bombs again", {"pos:0.0;pb:2", "pos:1.0"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelStart(c.cells, c.targets), c.expected);
    }
    // Six starts, four events: the two repeated rows send nothing.
    EXPECT_EQ(funnel->Names(), (Names{"Chicken_Unlock", "Gems_Unlock", "Sleeping_Unlock", "PepperBombs_Unlock"}));
    EXPECT_FALSE(funnel->chickenFlag[0]) << "Chicken_Unlock goes before its flag is set";
    EXPECT_TRUE(profile->GemTutorialShown);
    EXPECT_TRUE(profile->SleepingTileTutorialShown);
    EXPECT_TRUE(profile->PepperBombsTutorialShown);
}

TEST_F(UnlockTutorialsTest, TheBoosterKeyIsOnDiskRightAfterItsRow) {
    // Shown as 7, so all three boosters qualify, though one start handles just the hammer.
    profile->SetCurrentLevel(6);
    EXPECT_EQ(LevelStart({"pos:0.0"}), Names{"Hammer"});
    // A second store on the same file, opened while the runtime still holds its own, sees what has
    // reached the disk and not what the runtime keeps in memory.
    std::shared_ptr<Engine::ISettingsStore> reopened = Engine::OpenSettingsStore(folder.Settings());
    EXPECT_EQ(reopened->GetInt(UnlockTutorialKeys::Hammer), 1);
    // The shuffle had qualified as well, but its key is written with its own row, not in advance.
    EXPECT_FALSE(reopened->HasKey(UnlockTutorialKeys::Shuffle));
}

TEST_F(UnlockTutorialsTest, WaitsForTheCoinAndGemAppearances) {
    profile->SetCurrentLevel(6);
    auto level = GameFieldBoardTest::Level({"pos:0.0;stack:a0", "pos:1.0"}, {{"TargetGems", 1}});
    BuildBoard(level);
    Engine::GameObject& flyObject = Engine::GameObject::Create("GemsFly");
    auto& fly = flyObject.AddComponent<ShowCollectibleChipsAppearanceTree>();
    fly.m_gameFieldView = board.fieldView;
    auto& flyInstruction = flyObject.AddComponent<BehaviorTreeYieldInstruction>();
    // The appearance is started before the check, so the check finds it already running.
    flyInstruction.Run(fly.Execute());
    Engine::Ref<CheckUnlockTutorialsBehaviorTree> check = MakeCheck(level);
    // MakeCheck leaves this field unset, which is why the other tests have no appearance to wait
    // for.
    check->m_gemsFlyTree = fly;
    auto& instruction = check->GetGameObject().AddComponent<BehaviorTreeYieldInstruction>();
    instruction.Run(check->Execute());
    // Half a second of fake time in 10 ms steps: the check must still be waiting, with the hammer
    // popup closed.
    driver.StepFor(500ms, 10ms);
    EXPECT_EQ(instruction.Status(), NodeStatus::Running);
    EXPECT_FALSE(shown[0].second->ActiveSelf());
    for (int i = 0; i < 500 && flyInstruction.Status() == NodeStatus::Running; ++i) driver.Step(1, 10ms);
    // Two more frames after the appearance ends let the check notice it, open the popup and
    // finish.
    driver.Step(2, 10ms);
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
    EXPECT_TRUE(shown[0].second->ActiveSelf());
}

TEST_F(UnlockTutorialsTest, ClosingTrees) {
    auto& gem = popups.AddComponent<GemTutorialBehaviorTree>();
    gem.m_popup = shown[5].second;
    gem.m_okButton = Engine::GameObject::Create("Ok", &popups.GetTransform()).AddComponent<Engine::Button>();
    shown[5].second->SetActive(true);
    gem.m_okButton->onClick.Invoke(); // before the tree runs: not heard
    auto& instruction = popups.AddComponent<BehaviorTreeYieldInstruction>();
    instruction.Run(gem.Execute());
    // Three frames pass with the popup still open, so the click made before Run was not stored up.
    driver.Step(3, 10ms);
    EXPECT_TRUE(shown[5].second->ActiveSelf());
    gem.m_okButton->onClick.Invoke();
    driver.Step(1, 10ms);
    EXPECT_EQ(instruction.Status(), NodeStatus::Success);
    EXPECT_FALSE(shown[5].second->ActiveSelf());
    // Reopens the popup by hand; a listener left over from the finished run would close it again
    // on the next click.
    shown[5].second->SetActive(true);
    gem.m_okButton->onClick.Invoke();
    driver.Step(1, 10ms);
    EXPECT_TRUE(shown[5].second->ActiveSelf()) << "the ended tree no longer listens";

    auto& wood = popups.AddComponent<HideWoodTutorialPopupBehaviorTree>();
    wood.m_popup = shown[3].second;
    shown[3].second->SetActive(true);
    // Uses a separate host because the popups object already carries the instruction that ran the
    // gem tree.
    auto& woodHost = Engine::GameObject::Create("WoodHost").AddComponent<BehaviorTreeYieldInstruction>();
    woodHost.Run(wood.Execute());
    // No frame is stepped after Run, so the popup has to be hidden within Run itself.
    EXPECT_FALSE(shown[3].second->ActiveSelf());
}

} // namespace
} // namespace Client::Runtime::Testing
