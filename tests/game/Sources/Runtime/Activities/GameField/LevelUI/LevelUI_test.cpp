/*
 * Runs the behavior trees of the level screen frame by frame and checks the views, states and
 * sounds they leave behind. Each test builds its scene objects in code, wires them into the public
 * fields of a tree, starts the tree on a yield instruction and then steps the driver in 10 ms
 * frames. Inputs such as score, quests or game mode must be set before the tree is executed,
 * because much of the work is decided at the start. Timing checks compare virtual time stamps
 * taken from the same clock that the driver's frames move.
 */
#include <gtest/gtest.h>

#include "engine/Io/AtomicFile.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Ui/Slider.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestDescription.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestsConfiguration.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/InitLevelGoalPopup.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/InitLevelUIBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/ShowGameFieldBannerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/SoftCurrencyPlusOnGameFieldBehaviorTree.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelUI/LevelUIFixture.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using BehaviorTree::NodeStatus;
using BehaviorTree::Engine::BehaviorTreeYieldInstruction;
using Sound = PlayOneShotEffectIds::SoundEffect;

// Gives each test one host object with one instruction on it. A tree started through it replaces
// nothing else in the scene, but a test that needs a second tree running at the same time has to
// add its own instruction.
struct LevelUITest : GameFieldBoardTest {
    Engine::GameObject& host = Engine::GameObject::Create("Host");
    BehaviorTreeYieldInstruction& instruction = host.AddComponent<BehaviorTreeYieldInstruction>();

    // Runs the tree on the host's instruction, one 10 ms frame at a time, until it ends.
    NodeStatus RunToEnd(BehaviorTree::Engine::ComponentBehaviorTree<>& tree, int maxFrames = 1000) {
        // Execute builds the run and hands it to the instruction; the frames below carry it on
        // from there.
        instruction.Run(tree.Execute());
        // The frame limit keeps a tree that never finishes from hanging the test: 1000 frames of
        // 10 ms are 10 seconds of virtual time. When the limit is hit the returned status is still
        // Running, so callers must compare it with Success.
        for (int i = 0; i < maxFrames && instruction.Status() == NodeStatus::Running; ++i) driver.Step(1, 10ms);
        return instruction.Status();
    }
};

// The heads-up counters of one level, built anew for each case.
struct Hud {
    struct Counter {
        Engine::Ref<BaseLevelTargetView> view;
        Engine::Ref<Engine::GameObject> content;
        Engine::Ref<Engine::TextLabel> label;
        Engine::Ref<PlayCounter> complete;
    };

    // Views, states and tree all share this one record, so they agree on the targets.
    std::shared_ptr<LevelConfiguration> level;
    Engine::GameObject& root = Engine::GameObject::Create("Hud");
    Engine::Ref<ScoreTargetView> score;
    Engine::Ref<Engine::Slider> scoreBar;
    Engine::Ref<CoinsTargetView> coins;
    Engine::Ref<Engine::Slider> coinsBar;
    Engine::Ref<Engine::GameObject> background;
    Counter gems, stars, hearts, wood, sleeping, eggs, brown;
    std::shared_ptr<LevelScoreState> scoreState;
    std::shared_ptr<CollectCoinsState> coinsState;
    std::shared_ptr<CollectGemsState> gemsState;
    std::shared_ptr<NumOfRemovedWoodenPlanksState> woodState;
    Engine::Ref<InitLevelUIBehaviorTree> tree;

    // Builds one counter under the root: an object with trigger, content and label children, the
    // view of the requested type, and a play counter as its completion effect. The view is
    // returned through its base type so that all counters fit the same struct.
    template <typename TView>
    Counter AddCounter(const char* name) {
        Engine::GameObject& object = Engine::GameObject::Create(name, &root.GetTransform());
        Engine::GameObject& trigger = Engine::GameObject::Create("Trigger", &object.GetTransform());
        Engine::GameObject& content = Engine::GameObject::Create("Content", &object.GetTransform());
        auto& label = Engine::GameObject::Create("Label", &object.GetTransform()).AddComponent<Engine::TextLabel>();
        TView& view = BaseLevelTargetView::AddTo<TView>(object, trigger, content, label);
        auto& complete = object.AddComponent<PlayCounter>();
        // Each counter gets its own effect, so a test can tell which target was reported as
        // complete.
        view.m_completeEffect = complete;
        return {Engine::Ref<BaseLevelTargetView>(&view), content, label, complete};
    }
    // Puts a slider on a child and the fill effect on the object itself, then links the two. The
    // effect goes out through the reference parameter, straight into the view's field, while the
    // slider is returned for the test to read.
    static Engine::Ref<Engine::Slider> AddBar(Engine::GameObject& object, Engine::Ref<SliderFillEffect>& fill) {
        auto& slider = Engine::GameObject::Create("Bar", &object.GetTransform()).AddComponent<Engine::Slider>();
        auto& effect = object.AddComponent<SliderFillEffect>();
        effect.m_target = slider;
        fill = effect;
        return slider;
    }

    explicit Hud(std::shared_ptr<LevelConfiguration> levelRecord) : level(std::move(levelRecord)) {
        Engine::GameObject& scoreObject = Engine::GameObject::Create("Score", &root.GetTransform());
        score = scoreObject.AddComponent<ScoreTargetView>();
        score->m_scoreText = Engine::GameObject::Create("Text", &scoreObject.GetTransform()).AddComponent<Engine::TextLabel>();
        scoreBar = AddBar(scoreObject, score->m_sliderFillEffect);
        // Score, coins and background start at three different positions. Only then does finding
        // the coins or the background at (0, 5, 0) prove that the tree moved them into the score's
        // place.
        scoreObject.GetTransform().SetPosition({0, 5, 0});
        Engine::GameObject& coinsObject = Engine::GameObject::Create("Coins", &root.GetTransform());
        coins = coinsObject.AddComponent<CoinsTargetView>();
        coins->m_amountText = Engine::GameObject::Create("Text", &coinsObject.GetTransform()).AddComponent<Engine::TextLabel>();
        coins->m_levelConfiguration = level;
        coinsBar = AddBar(coinsObject, coins->m_sliderFillEffect);
        coinsObject.GetTransform().SetPosition({2, 5, 0});
        // Starts hidden, so a visible coins counter at the end is the work of the tree.
        coinsObject.SetActive(false);
        background = &Engine::GameObject::Create("SecondaryTargets", &root.GetTransform());
        background->GetTransform().SetPosition({0, 3, 0});
        gems = AddCounter<GemsTargetView>("Gems");
        stars = AddCounter<StarGemsTargetView>("StarGems");
        hearts = AddCounter<HeartGemsTargetView>("HeartGems");
        wood = AddCounter<WoodTargetView>("Wood");
        sleeping = AddCounter<SleepingTileTargetView>("Sleeping");
        eggs = AddCounter<EggsTargetView>("Eggs");
        brown = AddCounter<EggsBrownTargetView>("EggsBrown");
        // The states are made here but filled by the test, which must set their values before it
        // runs the tree.
        scoreState = std::make_shared<LevelScoreState>(level);
        coinsState = std::make_shared<CollectCoinsState>(level);
        gemsState = std::make_shared<CollectGemsState>(level);
        woodState = std::make_shared<NumOfRemovedWoodenPlanksState>(level);

        tree = root.AddComponent<InitLevelUIBehaviorTree>();
        tree->m_scoreTargetView = score;
        tree->m_coinsTargetView = coins;
        tree->m_secondaryTargetsBackground = background;
        tree->m_gemsTargetView = gems.view;
        tree->m_starGemsTargetView = stars.view;
        tree->m_heartGemsTargetView = hearts.view;
        tree->m_woodTargetView = wood.view;
        tree->m_sleepingTileTargetView = sleeping.view;
        tree->m_eggsTargetView = eggs.view;
        tree->m_eggsBrownTargetView = brown.view;
        tree->m_levelScoreState = scoreState;
        tree->m_collectCoinsState = coinsState;
        tree->m_collectGemsState = gemsState;
        tree->m_numOfRemovedWoodenPlanksState = woodState;
        tree->m_levelConfiguration = level;
    }
};

// Covers which counters appear, what they read and where they stand when a level starts, both for
// a new level and for one restored with progress.
TEST_F(LevelUITest, CountersAtLevelStart) {
    struct Case {
        const char* name;
        nlohmann::ordered_json targets;
        int score, coins, gems, wood;
        bool scoreShown;
        const char* scoreText;
        float scoreBar;
        bool coinsShown;
        const char* coinsText;
        float coinsBar;
        bool background, movedToScorePlace;
        bool gemsShown;
        int gemsCompletePlays, gemsMax;
        const char* gemsLabel;
        bool woodShown;
        int woodMax;
        const char* woodLabel;
    };
    // Score and coins read as collected/target and fill their bar by that ratio: 2 of 5 coins give
    // 0.4, 50 of 200 points give 0.25. Secondary counters read what is left: 4 planks with 1
    // removed show "3" while Max stays 4. In the restored case all 3 gems are in, so the
    // completion effect plays once, the content is hidden, and Max and label keep their initial 0
    // and empty text.
    const Case cases[] = {
        {"coins and planks without a score target", {{"TargetScore", 0}, {"TargetCoins", 5}, {"TargetWoodPlanks", 2}}, 0, 2, 0, 0,
         false, "", 0.0f, true, "2/5", 0.4f, true, true, false, 0, 0, "", true, 2, "2"},
        {"a restored level with its gems already collected", {{"TargetScore", 200}, {"TargetGems", 3}, {"TargetWoodPlanks", 4}}, 50,
         0, 3, 1, true, "50/200", 0.25f, false, "", 0.0f, true, false, true, 1, 0, "", true, 4, "3"},
        {"score only", {{"TargetScore", 100}}, 0, 0, 0, 0, true, "0/100", 0.0f, false, "", 0.0f, false, false, false, 0, 0, "", false,
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Hud for each case, so nothing switched on or moved by one case can satisfy the
        // next.
        Hud hud(Level({"pos:0.0"}, c.targets));
        // Set before the run, as a restored level would have them; the tree reads these values
        // when it fills the counters.
        hud.scoreState->SetValue(c.score);
        hud.coinsState->SetValue(c.coins);
        hud.gemsState->SetValue(c.gems);
        hud.woodState->SetValue(c.wood);
        ASSERT_EQ(RunToEnd(*hud.tree), NodeStatus::Success);

        EXPECT_EQ(hud.score->GetGameObject().ActiveSelf(), c.scoreShown);
        EXPECT_EQ(hud.score->ScoreText()->GetText(), c.scoreText);
        EXPECT_FLOAT_EQ(hud.scoreBar->Value(), c.scoreBar);
        EXPECT_EQ(hud.coins->GetGameObject().ActiveSelf(), c.coinsShown);
        EXPECT_EQ(hud.coins->m_amountText->GetText(), c.coinsText);
        EXPECT_FLOAT_EQ(hud.coinsBar->Value(), c.coinsBar);
        EXPECT_EQ(hud.background->ActiveSelf(), c.background);
        const Engine::Vector3 scorePlace{0, 5, 0};
        // Compares two booleans, so the cases with a score target also prove that the background
        // and the coins were left where they were.
        EXPECT_EQ(hud.background->GetTransform().Position() == scorePlace, c.movedToScorePlace);
        EXPECT_EQ(hud.coins->GetTransform().Position() == scorePlace, c.movedToScorePlace);
        EXPECT_EQ(hud.gems.content->ActiveSelf(), c.gemsShown);
        EXPECT_EQ(hud.gems.complete->plays, c.gemsCompletePlays);
        EXPECT_EQ(hud.gems.view->Max()->Value(), c.gemsMax) << "a met target keeps its Max";
        EXPECT_EQ(hud.gems.label->GetText(), c.gemsLabel);
        EXPECT_EQ(hud.wood.content->ActiveSelf(), c.woodShown);
        EXPECT_EQ(hud.wood.view->Max()->Value(), c.woodMax);
        EXPECT_EQ(hud.wood.label->GetText(), c.woodLabel);
        // No case sets a target for eggs or brown eggs, so both must stay hidden in each of them.
        EXPECT_FALSE(hud.eggs.content->ActiveSelf());
        EXPECT_FALSE(hud.brown.content->ActiveSelf());
        // Destroying the root takes the counters and the tree with it, and the extra frame lets
        // the engine process that before the next case builds its own objects.
        Engine::Object::Destroy(&hud.root);
        driver.Step();
    }
}

// The goal popup with every object it switches.
struct GoalPopupTest : LevelUITest {
    // Profile, mode, trigger and day are shared by each popup a test makes, so what one popup
    // writes to the profile is seen by the next.
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<GameBoardTutorialTriggerState> trigger = std::make_shared<GameBoardTutorialTriggerState>();
    std::shared_ptr<DailyChallengeDateState> day = std::make_shared<DailyChallengeDateState>();
    // Null until the test assigns it. That has to happen before MakePopup, which hands the pointer
    // to the popup.
    std::shared_ptr<LevelConfiguration> level;
    Engine::GameObject& root = Engine::GameObject::Create("GoalPopup");
    Engine::Ref<TimedSounds> sounds = root.AddComponent<TimedSounds>();
    Engine::Ref<PlayCounter> showScore = root.AddComponent<PlayCounter>();
    // Stands in for the tutorial check and records when it was started, which the tests compare
    // with the start of the popup.
    Engine::Ref<RecordingTree> check = Engine::GameObject::Create("Check").AddComponent<RecordingTree>();
    Engine::Ref<ShowCollectibleChipsAppearanceTree> coinsFly;
    std::vector<Engine::Ref<Engine::GameObject>> rows; // score, wood, eggs, brown, coins, gems, sleeping, hearts, stars
    std::vector<Engine::Ref<Engine::TextLabel>> labels;

    // Makes a complete popup with new scene objects on each call. rows, labels and coinsFly then
    // refer to the latest popup only, whereas sounds, showScore and check are shared, so their
    // records add up over several popups in one test.
    Engine::Ref<InitLevelGoalPopup> MakePopup() {
        InitLevelGoalPopup& popup = Engine::GameObject::Create("Popup", &root.GetTransform()).AddComponent<InitLevelGoalPopup>();
        auto object = [this](const char* name) { return Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create(name, &root.GetTransform())); };
        auto label = [this](const char* name) {
            return Engine::Ref<Engine::TextLabel>(Engine::GameObject::Create(name, &root.GetTransform()).AddComponent<Engine::TextLabel>());
        };
        popup.m_gameFieldView = board.fieldView;
        popup.m_goalView = object("GoalView");
        popup.m_goalView->SetActive(false);
        popup.m_levelText = label("LevelText");
        popup.m_journeyGoalInfo = object("JourneyInfo");
        popup.m_dailyChallengeGoalInfo = object("DailyInfo");
        // The order here fixes the indexes used below, in the labels and in RowsShown; a new goal
        // has to be added at the same place in each of them.
        rows = {object("ScoreRow"), object("WoodRow"), object("EggsRow"), object("BrownRow"), object("CoinsRow"),
                object("GemsRow"), object("SleepingRow"), object("HeartsRow"), object("StarsRow")};
        labels = {label("ScoreText"), label("WoodText"), label("EggsText"), label("BrownText"), label("CoinsText"),
                  label("GemsText"), label("SleepingText"), label("HeartsText"), label("StarsText")};
        popup.m_scoreGoalView = rows[0];
        popup.m_woodGoalView = rows[1];
        popup.m_eggsGoalView = rows[2];
        popup.m_eggsBrownGoalView = rows[3];
        popup.m_coinsGoalView = rows[4];
        popup.m_gemsGoalView = rows[5];
        popup.m_sleepingTileGoalView = rows[6];
        popup.m_heartGemsGoalView = rows[7];
        popup.m_starGemsGoalView = rows[8];
        popup.m_goalScoreText = labels[0];
        popup.m_goalWoodText = labels[1];
        popup.m_goalEggsText = labels[2];
        popup.m_goalEggsBrownText = labels[3];
        popup.m_goalCoinsText = labels[4];
        popup.m_goalGemsText = labels[5];
        popup.m_goalSleepingTileText = labels[6];
        popup.m_goalHeartGemsText = labels[7];
        popup.m_goalStarGemsText = labels[8];
        // The popup's field is typed to the base tree, so the reference is rebuilt from the raw
        // pointer.
        popup.m_checkUnlockTutorialsBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(check.Get());
        Engine::GameObject& quest = Engine::GameObject::Create("QuestRow", &root.GetTransform());
        auto& questView = quest.AddComponent<WeeklyQuestItemView>();
        questView.m_questDescription = label("QuestDescription");
        questView.m_progressText = label("QuestProgress");
        questView.m_progressBar = Engine::GameObject::Create("QuestBar", &quest.GetTransform()).AddComponent<Engine::Slider>();
        // The quest row is filled by a tree of its own, which needs the same profile as the popup
        // to look up the chosen quest.
        auto& init = quest.AddComponent<InitWeeklyQuestItemBehaviorTree>();
        init.m_view = questView;
        init.m_playerProfile = profile;
        popup.m_initWeeklyQuestItemBehaviorTree = init;
        popup.m_questView = questView;
        popup.m_weeklyQuestObject = quest;
        popup.m_showScoreEffect = showScore;
        Engine::GameObject& fly = Engine::GameObject::Create("CoinsFly", &root.GetTransform());
        // Lives on its own object, so that a run instruction found on that object can only mean
        // this tree was started.
        coinsFly = fly.AddComponent<ShowCollectibleChipsAppearanceTree>();
        coinsFly->m_gameFieldView = board.fieldView;
        popup.m_coinsFlyTree = coinsFly;
        popup.m_isHardLabel = object("HardLabel");
        // Hidden at first, so that a visible label shows the level was recognised as hard.
        popup.m_isHardLabel->SetActive(false);
        popup.m_goalViewBg = Engine::GameObject::Create("GoalBg", &root.GetTransform()).AddComponent<Engine::Image>();
        popup.m_hardGoalViewSprite = Engine::Sprite::CreateRegularPolygon(6, 1.0f);
        popup.m_levelConfiguration = level;
        popup.m_playerProfile = profile;
        popup.m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<Sound>>(sounds.Get());
        popup.m_gameModeState = mode;
        popup.m_gameBoardTutorialTriggerState = trigger;
        popup.m_dailyChallengeDateState = day;
        popup.m_goalViewHideEffect = root.AddComponent<PlayCounter>();
        return popup;
    }
    // Replaces the profile's quests with the given id, progress and target triples, in the given
    // order. Order matters, because the popup picks by position in the map. The description
    // becomes "Quest " plus the id, which gives a test a text to look for.
    void SetQuests(std::vector<std::tuple<const char*, int, int>> quests) {
        OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> map;
        for (const auto& [id, progress, target] : quests) {
            auto quest = std::make_shared<WeeklyQuestData>(id, target, 1, std::string("Quest ").append(id));
            quest->SetQuestProgress(progress);
            map.Set(id, quest);
        }
        // Works on the quests object the profile already holds, so a reference to it taken earlier
        // sees the new map.
        profile->WeeklyQuests()->Set(std::move(map), {}, Engine::DateTime(2027, 1, 3), 1, {}, 1);
    }
    // Visibility of the goal rows in the order of rows, so one comparison covers the shown and the
    // hidden ones.
    std::vector<bool> RowsShown() const {
        std::vector<bool> shown;
        for (const auto& row : rows) shown.push_back(row->ActiveSelf());
        return shown;
    }
};

// Follows the whole popup in the journey: texts, goal rows, quest row, the timing of the sounds,
// the tutorial check and the state after the popup has gone.
TEST_F(GoalPopupTest, JourneyGoalsQuestRowSoundsAndTrigger) {
    // The second position has no stack, which keeps the board from being full; a full board would
    // skip the popup altogether.
    level = Level({"pos:0.0;stack:a", "pos:1.0"}, {{"TargetScore", 200}, {"TargetWoodPlanks", 2}, {"IsHard", true}});
    Build(level);
    // The profile counts levels from 0 and the popup from 1, so index 7 reads "Level 8".
    profile->SetCurrentLevel(7);
    SetQuests({{"q1", 2, 5}});
    Engine::Ref<InitLevelGoalPopup> popup = MakePopup();
    const auto start = VirtualNow();
    ASSERT_EQ(RunToEnd(*popup), NodeStatus::Success);

    EXPECT_EQ(popup->m_levelText->GetText(), "Level 8");
    EXPECT_TRUE(popup->m_isHardLabel->ActiveSelf());
    EXPECT_EQ(popup->m_goalViewBg->GetSprite(), popup->m_hardGoalViewSprite);
    EXPECT_TRUE(popup->m_journeyGoalInfo->ActiveSelf());
    EXPECT_FALSE(popup->m_dailyChallengeGoalInfo->ActiveSelf());
    // Only the score and plank targets are set, so only the first two rows are shown.
    EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(labels[0]->GetText(), "200");
    // The text of a hidden row is written as well: no egg target reads "0".
    EXPECT_EQ(labels[2]->GetText(), "0");
    EXPECT_TRUE(popup->m_weeklyQuestObject->ActiveSelf());
    EXPECT_EQ(popup->m_questView->ProgressText()->GetText(), "2/5");
    EXPECT_FLOAT_EQ(popup->m_questView->ProgressBar()->Value(), 0.4f);
    EXPECT_EQ(popup->m_questView->QuestDescription()->GetText(), "Quest q1");
    // The choice is also stored in the profile, where the next popup finds it.
    EXPECT_EQ(profile->WeeklyQuests()->StartLevelQuestId, std::optional<std::string>("q1"));

    // Three chip sounds are due about 500, 650 and 800 ms after the start. Each upper bound leaves
    // 20 ms, two frames, because a delay can only end on a frame.
    const auto chips = sounds->Times(Sound::GameStartChipsToHUD);
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_GE(chips[0] - start, 500ms);
    EXPECT_LT(chips[0] - start, 520ms);
    EXPECT_GE(chips[1] - chips[0], 150ms);
    EXPECT_LT(chips[1] - chips[0], 170ms);
    EXPECT_GE(chips[2] - chips[1], 150ms);
    EXPECT_LT(chips[2] - chips[1], 170ms);
    ASSERT_EQ(check->runs->size(), 1u);
    // The check starts 1750 ms in, while the popup is still up, and not after the popup has ended.
    EXPECT_GE(check->runs->front() - start, 1750ms);
    EXPECT_LT(check->runs->front() - start, 1770ms);
    EXPECT_EQ(sounds->Times(Sound::GameStartHUDNumberAppear).size(), 1u);
    EXPECT_EQ(showScore->plays, 1);
    // The run lasts at least 2300 + 800 = 3100 ms, so the end of the tree cannot cut the display
    // short.
    EXPECT_GE(VirtualNow() - start, 2300ms + 800ms) << "the popup stays for its show time after the sounds";
    EXPECT_TRUE(trigger->Value());
    EXPECT_FALSE(popup->m_goalView->ActiveSelf()) << "the popup leaves once the tree ends";
    EXPECT_FALSE(coinsFly->GetGameObject().GetComponent<BehaviorTree::IRunInstruction>())
        << "the coin appearance plays only in the daily challenge";
}

// The quest row reads each shipped quest as a player should: its target in place of the
// configuration's placeholder ("Collect 300 chips"), no brace left.
TEST_F(GoalPopupTest, TheQuestRowShowsAShippedQuestWithItsTarget) {
    // Reads the configuration the game ships with, so a quest added there is covered without a
    // change here.
    const Engine::FileReadResult file = Engine::AtomicFile::Read(Engine::DataFolders::DefaultResources() / "WeeklyQuestsConfiguration.json");
    ASSERT_TRUE(file.Ok()) << file.error;
    const auto shipped = WeeklyQuestsConfiguration::Parse(file.content);
    ASSERT_TRUE(shipped);
    // Makes sure the quest with the exact text below exists; without this the comparison in the
    // loop could be skipped unnoticed.
    ASSERT_TRUE(shipped->WeeklyQuests.Find("collect_chips_easy"));
    level = Level({"pos:0.0;stack:a", "pos:1.0"}, {{"TargetScore", 200}});
    Build(level);
    for (const auto& [id, quest] : shipped->WeeklyQuests) {
        SCOPED_TRACE(id);
        OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> map;
        map.Set(id, std::make_shared<WeeklyQuestData>(id, quest.Objective, quest.Reward, quest.Description));
        // The map holds this one quest with no progress, so the popup has no other to choose.
        profile->WeeklyQuests()->Set(std::move(map), {}, Engine::DateTime(2027, 1, 3), 1, {}, 1);
        Engine::Ref<InitLevelGoalPopup> popup = MakePopup();
        ASSERT_EQ(RunToEnd(*popup), NodeStatus::Success);
        const std::string shown = popup->m_questView->QuestDescription()->GetText();
        // Looks for the number alone, since the wording differs from quest to quest; the brace
        // check then catches a placeholder of any other form.
        EXPECT_NE(shown.find(std::to_string(quest.Objective)), std::string::npos) << shown;
        EXPECT_EQ(shown.find_first_of("{}"), std::string::npos) << shown;
        if (id == "collect_chips_easy") {
            EXPECT_EQ(shown, "Collect 300 chips");
        }
    }
}

// Pins the replacement rule: only the exact "{n}" is replaced, and each occurrence of it. "{0}"
// and the unclosed "{n" stay as they are, an empty text stays empty, and zero and negative targets
// are written as plain numbers, so "{n}{n}" with -1 gives "-1-1".
TEST(WeeklyQuestDescriptionTest, EveryPlaceholderTakesTheTargetAndOtherTextStays) {
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"Collect {n} chips", 300, "Collect 300 chips"},
        {"{n}", 0, "0"},
        {"{n} of {n}", 12, "12 of 12"},
        {"Play {0} and {n", 4, "Play {0} and {n"},
        {"", 7, ""},
        {"{n}{n}", -1, "-1-1"},
    };
    for (const auto& [description, target, text] : cases) EXPECT_EQ(WeeklyQuestDescription::Text(description, target), text) << description;
}

TEST_F(GoalPopupTest, RestoredFullBoardShowsNoPopupButStillChecksAndTriggers) {
    // Each position holds something, so the board counts as full.
    level = Level({"pos:0.0;stack:a", "pos:1.0;stack:b", "pos:0.1;m:3"}, {{"TargetScore", 200}});
    Build(level);
    Engine::Ref<InitLevelGoalPopup> popup = MakePopup();
    // Switched on by hand, so that finding it hidden afterwards proves the tree hid it.
    popup->m_goalView->SetActive(true);
    const auto start = VirtualNow();
    ASSERT_EQ(RunToEnd(*popup), NodeStatus::Success);

    EXPECT_FALSE(popup->m_goalView->ActiveSelf());
    EXPECT_EQ(popup->m_levelText->GetText(), "") << "nothing else of the popup runs";
    EXPECT_TRUE(sounds->Times(Sound::GameStartChipsToHUD).empty());
    ASSERT_EQ(check->runs->size(), 1u);
    // The check keeps its 1750 ms delay even though no popup is shown.
    EXPECT_GE(check->runs->front() - start, 1750ms);
    EXPECT_LT(check->runs->front() - start, 1770ms);
    EXPECT_TRUE(trigger->Value());
}

// In the daily challenge the popup shows the day instead of the journey level, leaves out the
// quest row, starts the coin appearance and does not raise the tutorial trigger.
TEST_F(GoalPopupTest, DailyChallengeShowsTheDayPlaysTheCoinsAndLeavesTheTrigger) {
    level = Level({"pos:0.0;stack:a0", "pos:1.0"}, {{"TargetScore", 200}});
    Build(level);
    mode->SetValue(GameMode::DailyChallenge);
    day->SetValue(Engine::DateTime(2026, 12, 27));
    // An open quest is present on purpose: the quest row must stay hidden because of the mode and
    // not for want of a quest.
    SetQuests({{"q1", 2, 5}});
    Engine::Ref<InitLevelGoalPopup> popup = MakePopup();
    // Started by hand and not through RunToEnd, because the coin appearance has to be looked at
    // while the popup is still running.
    instruction.Run(popup->Execute());
    driver.Step(2, 10ms);
    const Engine::Ref<BehaviorTree::IRunInstruction> fly = coinsFly->GetGameObject().GetComponent<BehaviorTree::IRunInstruction>();
    // The instruction exists only once the coin tree has been started, so this guards the cast
    // that follows.
    ASSERT_TRUE(fly);
    EXPECT_EQ(dynamic_cast<BehaviorTree::IBehaviorTreeStatus*>(fly.Get())->Status(), NodeStatus::Running);
    for (int i = 0; i < 1000 && instruction.Status() == NodeStatus::Running; ++i) driver.Step(1, 10ms);
    ASSERT_EQ(instruction.Status(), NodeStatus::Success);

    // 27 is the day of the month of the date set above.
    EXPECT_EQ(popup->m_levelText->GetText(), "Level 27");
    EXPECT_FALSE(popup->m_journeyGoalInfo->ActiveSelf());
    EXPECT_TRUE(popup->m_dailyChallengeGoalInfo->ActiveSelf());
    EXPECT_FALSE(popup->m_weeklyQuestObject->ActiveSelf());
    EXPECT_FALSE(trigger->Value());
    EXPECT_EQ(check->runs->size(), 1u);
}

// The quest of the popup is chosen when the tree is built and stored in the profile.
TEST_F(GoalPopupTest, TheQuestStaysFromLevelToLevelUntilItIsDone) {
    level = Level({"pos:0.0;stack:a", "pos:1.0"});
    Build(level);
    // Stays valid through the SetQuests calls below, which change this object in place.
    WeeklyQuests& quests = *profile->WeeklyQuests();

    // Both quests have reached their target, so the remembered "q1" no longer counts and nothing
    // takes its place.
    SetQuests({{"q1", 5, 5}, {"q2", 3, 3}});
    quests.StartLevelQuestId = "q1";
    Engine::Ref<InitLevelGoalPopup> popup = MakePopup();
    ASSERT_EQ(RunToEnd(*popup), NodeStatus::Success);
    EXPECT_EQ(quests.StartLevelQuestId, std::nullopt) << "no open quest: a null id";
    EXPECT_FALSE(popup->m_weeklyQuestObject->ActiveSelf());

    // q1 (0 of 5) and q2 (1 of 3) are open and q3 (4 of 4) is done, so the last open one is q2.
    SetQuests({{"q1", 0, 5}, {"q2", 1, 3}, {"q3", 4, 4}});
    // Execute alone is enough here, since the choice is made while the tree is built and no frame
    // has to pass.
    MakePopup()->Execute();
    EXPECT_EQ(quests.StartLevelQuestId, std::optional<std::string>("q2")) << "the last open quest in map order";
    quests.SetProgress("q1", 1);
    Engine::Ref<InitLevelGoalPopup> next = MakePopup();
    next->Execute();
    EXPECT_EQ(next->ChosenQuestId(), std::optional<std::string>("q2")) << "kept while it is open";
    // With 3 of 3, q2 is done, which leaves q1 as the only open quest.
    quests.SetProgress("q2", 3);
    Engine::Ref<InitLevelGoalPopup> last = MakePopup();
    last->Execute();
    EXPECT_EQ(last->ChosenQuestId(), std::optional<std::string>("q1"));
    EXPECT_EQ(quests.StartLevelQuestId, std::optional<std::string>("q1"));
}

TEST_F(LevelUITest, PlusSignHidesWhileTheShopOrTheWonPopupIsUp) {
    auto shop = std::make_shared<ShopActiveState>();
    Engine::GameObject& counter = Engine::GameObject::Create("Coins");
    auto& view = counter.AddComponent<SoftCurrencyView>();
    view.m_plus = &Engine::GameObject::Create("Plus", &counter.GetTransform());
    Engine::GameObject& wonPopup = Engine::GameObject::Create("PlayNextLevelPopup");
    wonPopup.SetActive(false);
    auto& tree = host.AddComponent<SoftCurrencyPlusOnGameFieldBehaviorTree>();
    tree.m_shopActiveState = shop;
    tree.m_softCurrencyView = view;
    tree.m_playNextLevelPopup = wonPopup;
    // Hidden before the start, so that the tree itself has to show it.
    view.m_plus->SetActive(false);
    // Run already performs the first tick: the plus sign is checked right after it, before any
    // frame is stepped.
    instruction.Run(tree.Execute());
    EXPECT_TRUE(view.m_plus->ActiveSelf()) << "set on the first tick";

    struct Step {
        bool shopOpen, popupUp, plusShown;
    };
    // The steps build on each other, so the plus sign is seen to go and come back for the shop as
    // well as for the popup. It shows only while both are closed, and each change must arrive
    // within one frame.
    for (const Step& step : {Step{true, false, false}, Step{false, false, true}, Step{false, true, false}, Step{true, true, false},
                             Step{false, false, true}}) {
        shop->SetValue(step.shopOpen);
        wonPopup.SetActive(step.popupUp);
        driver.Step(1, 10ms);
        EXPECT_EQ(view.m_plus->ActiveSelf(), step.plusShown) << step.shopOpen << step.popupUp;
    }
    EXPECT_EQ(instruction.Status(), NodeStatus::Running) << "the loop never ends";
    // Ends the endless loop by hand, so it does not run on after the local objects of the test are
    // gone.
    instruction.Stop();
}

TEST_F(LevelUITest, BannerWaitsForItsPlaceAndNeverShowsToAnAdFreePlayer) {
    for (const bool adFree : {false, true}) {
        SCOPED_TRACE(adFree);
        // A new ad manager for each round, so a banner shown in the first cannot be seen in the
        // second.
        const auto ads = Engine::Testing::ScriptedAdManager::Install();
        auto place = std::make_shared<IngameBannerPlaceAvailableState>();
        place->SetValue(false);
        auto profile = std::make_shared<PlayerProfile>("player");
        if (adFree) profile->UpdateNoAds(30);
        Engine::GameObject& object = Engine::GameObject::Create("Banner");
        auto& tree = object.AddComponent<ShowGameFieldBannerBehaviorTree>();
        tree.m_ingameBannerPlaceAvailableState = place;
        tree.m_playerProfile = profile;
        // Each banner tree runs on its own instruction, because the loop starts two of them in one
        // test.
        auto& own = object.AddComponent<BehaviorTreeYieldInstruction>();
        own.Run(tree.Execute());
        driver.Step(5, 10ms);
        // The ad-free player's tree waits for the place too. It later ends with Success like the
        // other and differs only in showing no banner.
        EXPECT_EQ(own.Status(), NodeStatus::Running);
        EXPECT_FALSE(ads->BannerShown());
        place->SetValue(true);
        driver.Step(1, 10ms);
        EXPECT_EQ(own.Status(), NodeStatus::Success);
        EXPECT_EQ(ads->BannerShown(), !adFree);
    }
    // Detaches the ad manager from the SDK, so later tests do not start with the one installed
    // here.
    SolVendar::SDK::SetAds(nullptr);
}

} // namespace
} // namespace Client::Runtime::Testing
