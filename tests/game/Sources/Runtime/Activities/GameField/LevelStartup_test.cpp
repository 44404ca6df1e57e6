#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Shared/Background/ResetBackgroundsCommand.h"

#include <climits>

#include "engine/Core/Errors.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/CollectibleChipView.h"
#include "game/Sources/Runtime/Activities/GameField/LevelStartupBehaviorTree.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndRecorders.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelUI/LevelUIFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using Sound = PlayOneShotEffectIds::SoundEffect;

// Records Screen_Shown events as "Screen_Shown:<game type>:<screen>:source=<..>:adtile_rv=<..>".
struct RecordingGenericAnalytics final : Commands::INoResponseCommand<Analytics::AnalyticsEventData> {
    std::shared_ptr<LevelEndJournal> journal;
    explicit RecordingGenericAnalytics(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    void Execute(Analytics::AnalyticsEventData data) override {
        std::string call = data.EventName();
        call.append(":").append(data.GameType.value_or("")).append(":").append(data.ScreenName.value_or(""));
        if (data.Payload)
            for (const auto& [key, value] : *data.Payload)
                call.append(":").append(key).append("=").append(value ? Analytics::SendGenericAnalyticsEventCommand::TextOf(*value) : "");
        journal->calls.push_back(std::move(call));
    }
};

struct RecordingGameStart final : Commands::INoResponseCommand<Analytics::GameStartAnalyticsEventData> {
    std::shared_ptr<LevelEndJournal> journal;
    explicit RecordingGameStart(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    void Execute(Analytics::GameStartAnalyticsEventData data) override {
        journal->calls.push_back("Game_Start:" + std::string(Analytics::SendGameStartAnalyticsCommand::StartType(data.LevelPlayStatus)) +
                                 ":" + data.Source);
    }
};

struct StubLoad final : ILoadGameSaveCommand {
    std::shared_ptr<const SavedLevelConfiguration> saved;
    std::shared_ptr<const SavedLevelConfiguration> Execute(LevelConfiguration) override { return saved; }
};

struct RecordingRestore final : Commands::ICommand<const SavedLevelConfiguration&, void> {
    std::shared_ptr<LevelEndJournal> journal;
    std::shared_ptr<LevelMovesState> moves;
    explicit RecordingRestore(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    void Execute(const SavedLevelConfiguration& saved) override {
        journal->calls.push_back("Restore");
        if (moves) moves->SetValue(saved.CurrentMovesNum);
    }
};

struct RecordingDelete final : Commands::ICommand<> {
    std::shared_ptr<LevelEndJournal> journal;
    explicit RecordingDelete(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    void Execute() override { journal->calls.push_back("DeleteSave"); }
};

// A playable level started through the start-up tree, with recording services.
struct StartupTest : TurnTest {
    std::shared_ptr<LevelEndJournal> journal = std::make_shared<LevelEndJournal>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<DailyChallengeDateState> day = std::make_shared<DailyChallengeDateState>();
    std::shared_ptr<GameFieldEnterSourceState> source = std::make_shared<GameFieldEnterSourceState>();
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> pending = std::make_shared<Analytics::GameStartAnalyticsDataState>();
    std::shared_ptr<NextActivityIsReadyState> ready = std::make_shared<NextActivityIsReadyState>();
    std::shared_ptr<UsedPowerups> powerups = std::make_shared<UsedPowerups>();
    std::shared_ptr<UsedReviveState> revives = std::make_shared<UsedReviveState>();
    std::shared_ptr<StubLoad> load = std::make_shared<StubLoad>();
    std::shared_ptr<RecordingRestore> restore = std::make_shared<RecordingRestore>(journal);
    Engine::Ref<Effects::WaitEffect> show;
    // The journal's length when the activity was reported ready, and the time (ms since the
    // run) of the sounds and of LevelAppearedState.
    std::optional<std::size_t> readyAt;
    std::vector<std::pair<Sound, double>> soundTimes;
    std::optional<double> appearedAt;
    double showEndedAt = -1;

    void Prepare(std::shared_ptr<LevelConfiguration> level) {
        HandTest::Rig rig(level);
        auto context = std::make_shared<InvisibleHandContext>();
        context->Level = level;
        context->Configuration = rig.Context->Configuration;
        context->StackGeneration = rig.Context->StackGeneration;
        context->BankStackInjections = rig.Context->BankStackInjections;
        sounds = board.root->AddComponent<RecordingSounds>();
        play = GameFieldPlay::Build(board, {level, PlaybackTest::DefaultConfiguration(), context, sounds, haptics, nullptr, quests});
        LevelWinDispatcherBehaviorTree& win = *play->WinCheck;
        win.m_levelFileCommands = std::make_shared<RecordingLevelFile>(journal);
        win.m_savePlayerProfileCommand = std::make_shared<RecordingProfileSave>(journal);
        win.m_analytics = std::make_shared<RecordingLevelEndAnalytics>(journal);
        LevelStartupBehaviorTree& s = *play->Startup;
        show = s.GetGameObject().AddComponent<Effects::WaitEffect>().SetDuration(500);
        s.m_showLevelEffect = Engine::Ref<Effects::Effect<>>(show.Get());
        s.m_usedPowerups = powerups;
        s.m_usedReviveState = revives;
        s.m_loadGameSaveCommand = load;
        s.m_playerProfile = profile;
        s.m_gameModeState = mode;
        s.m_dailyChallengeDateState = day;
        s.m_savePlayerProfileCommand = std::make_shared<RecordingProfileSave>(journal);
        restore->moves = play->Moves;
        s.m_restoreSavedLevelCommand = restore;
        s.m_deleteLevelSaveCommand = std::make_shared<RecordingDelete>(journal);
        s.m_sendGenericAnalyticsEventCommand = std::make_shared<RecordingGenericAnalytics>(journal);
        s.m_sendGameStartAnalyticsCommand = std::make_shared<RecordingGameStart>(journal);
        s.m_gameStartAnalyticsDataState = pending;
        s.m_gameFieldEnterSourceState = source;
        s.m_popups = std::make_shared<RecordingPopups>(journal);
        s.m_nextActivityIsReadyState = ready;
        Frame(); // the components start: the win check takes its won-on-open flag here
    }

    // Runs the start-up to LevelAppearedState (at most a minute of frames), noting when things happen.
    void RunStartup(std::optional<Hand> hand = std::nullopt) {
        readyAt.reset();
        soundTimes.clear();
        appearedAt.reset();
        showEndedAt = -1;
        const auto start = clock->Monotonic();
        const auto now = [&] { return std::chrono::duration<double, std::milli>(clock->Monotonic() - start).count(); };
        play->RunStartup(std::move(hand));
        std::size_t heard = 0;
        for (int i = 0; i < 6000 && !appearedAt; ++i) {
            if (!readyAt && ready->Value()) readyAt = journal->calls.size();
            for (; heard < sounds->played.size(); ++heard) soundTimes.emplace_back(sounds->played[heard], now());
            if (showEndedAt < 0 && soundTimes.size() > 0 && !show->IsPlaying()) showEndedAt = now();
            if (play->Appeared->Value()) appearedAt = now();
            else Frame();
        }
        if (!readyAt && ready->Value()) readyAt = journal->calls.size();
        ASSERT_TRUE(appearedAt) << "the level never appeared";
        drag = std::make_unique<ScriptedStackDrag>(*play, *input, [this] { Frame(); });
        Settle();
    }

    void Start(std::shared_ptr<LevelConfiguration> level, std::optional<Hand> hand = std::nullopt) {
        Prepare(std::move(level));
        RunStartup(std::move(hand));
    }

    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& call : journal->calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }
};

std::shared_ptr<LevelConfiguration> OpenLevel() {
    return TurnTest::Level({"pos:0.0", "pos:1.0;stack:a", "pos:2.0;rv:True", "pos:0.1;rv:True", "pos:1.1", "pos:2.1"});
}

// The start analytics, by where the game field was entered from and what the last flow left.
TEST_F(StartupTest, StartAnalyticsFollowTheEntryAndThePendingRecord) {
    using Status = Analytics::LevelPlayStatus;
    struct Case {
        const char* name;
        std::optional<std::string> source;
        std::optional<Analytics::GameStartAnalyticsEventData> pending;
        std::vector<std::string> expected;
    };
    const std::string shown = "Screen_Shown:Journey:Game_Screen:source=";
    const Case cases[] = {
        {"from the lobby, no record", "Lobby", std::nullopt, {shown + "Lobby:adtile_rv=2"}},
        {"from the lobby with a new game", "Lobby", Analytics::GameStartAnalyticsEventData{Status::New, "Lobby"},
         {shown + "Lobby:adtile_rv=2", "Game_Start:New:Lobby"}},
        {"a restart", "GameField", Analytics::GameStartAnalyticsEventData{Status::Restart, "Restart"}, {"Game_Start:Restart:Restart"}},
        {"the next level", "GameField", Analytics::GameStartAnalyticsEventData{Status::New, "Win_Screen"}, {"Game_Start:New:Win_Screen"}},
        {"no source yet", std::nullopt, std::nullopt, {shown + ":adtile_rv=2"}},
    };
    for (const Case& c : cases) {
        NewBoard();
        journal->calls.clear();
        source->SetValue(c.source);
        pending->SetValue(c.pending);
        Start(OpenLevel());
        std::vector<std::string> sent = Calls("Screen_Shown");
        for (const auto& call : Calls("Game_Start")) sent.push_back(call);
        EXPECT_EQ(sent, c.expected) << c.name;
        EXPECT_FALSE(pending->Value()) << c.name << ": the record is consumed";
        EXPECT_EQ(source->Value(), std::optional<std::string>("GameField")) << c.name;
    }
}

// A record stays pending when the level needs no Game_Start: every target met, or a full board.
TEST_F(StartupTest, GameStartWaitsForAnOpenBoardWithAnOpenTarget) {
    struct Case {
        const char* name;
        std::shared_ptr<LevelConfiguration> level;
    };
    const Case cases[] = {
        {"every target met", TurnTest::Level({"pos:0.0", "pos:1.0"}, {{"TargetScore", 0}})},
        {"a full board", TurnTest::Level({"pos:0.0;stack:a", "pos:1.0;stack:b"})},
    };
    for (const Case& c : cases) {
        NewBoard();
        journal->calls.clear();
        source->SetValue(std::string("GameField"));
        pending->SetValue(Analytics::GameStartAnalyticsEventData{Analytics::LevelPlayStatus::Restart, "Restart"});
        Start(c.level);
        EXPECT_TRUE(Calls("Game_Start").empty()) << c.name;
        EXPECT_TRUE(pending->Value()) << c.name;
    }
}

// A level whose nine targets are all 0 is won at the win check of the start-up: no move, no
// Game_End (it was won when opened), the popup through the win sequence's level-won flag.
TEST_F(StartupTest, LevelWithNoTargetsIsWonDuringTheStartup) {
    Start(TurnTest::Level({"pos:0.0", "pos:1.0", "pos:2.0"}, {{"TargetScore", 0}}));
    EXPECT_TRUE(play->Won->Value());
    EXPECT_EQ(play->Moves->Value(), 0);
    EXPECT_EQ(play->WinCheck->Checks(), 1);
    EXPECT_TRUE(Calls("GameEnd").empty());
    EXPECT_EQ(journal->Count("SaveLevel"), 1);
    Frame();
    EXPECT_FALSE(board.despawnParent->GetGameObject().ActiveSelf()) << "the chips still leaving the board are hidden on the win";
}

// The background: drawn by the scene's background camera, its canvas on, from the build on;
// entered from another activity the start-up shows the current chapter's background, then
// plays the instant hide; entered from the game field (the next level, a restart) neither.
TEST_F(StartupTest, TheBackgroundFollowsTheEntry) {
    struct Case {
        const char* name;
        bool switched;
        int hides;
        std::vector<bool> shown; // the chapters' current-islands backgrounds after the start-up
    };
    const Case cases[] = {
        {"from another activity", true, 1, {false, true, false}},
        {"from the game field", false, 0, {true, false, false}},
    };
    auto chapters = std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(
        R"({"ChaptersOrder": {"1": {"LevelFrom": 0, "LevelTo": 9}, "2": {"LevelFrom": 10, "LevelTo": 19}, "3": {"LevelFrom": 20, "LevelTo": 29}}})"));
    profile->SetCurrentLevel(12); // the second chapter
    for (const Case& c : cases) {
        NewBoard();
        Prepare(OpenLevel());
        Engine::GameObject& object = Engine::GameObject::Create("Background");
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.SetEnabled(false);
        auto& view = object.AddComponent<BackgroundView>();
        view.m_canvas = canvas;
        auto& reset = object.AddComponent<ResetBackgroundsCommand>();
        reset.m_currentIslandsBackgroundState = std::make_shared<CurrentIslandsBackgroundState>();
        reset.m_nextIslandsBackgroundState = std::make_shared<NextIslandBackgroundState>();
        std::vector<Engine::GameObject*> current;
        for (int i = 0; i < 3; ++i) {
            current.push_back(&Engine::GameObject::Create("Chapter", &object.GetTransform()));
            current.back()->SetActive(i == 0);
            reset.m_currentIslandsBackgroundState->Add(Engine::Ref<Engine::GameObject>(current.back()));
            reset.m_nextIslandsBackgroundState->Add(Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create("Next", &object.GetTransform())));
        }
        auto& camera = Engine::GameObject::Create("BackgroundCamera").AddComponent<Engine::Camera>();
        auto& hide = object.AddComponent<PlayCounter>();
        LevelStartupBehaviorTree& s = *play->Startup;
        s.m_backgroundView = view;
        s.m_backgroundCamera = camera;
        s.m_instantHideEffect = Engine::Ref<Effects::Effect<>>(&hide);
        s.m_chaptersConfiguration = chapters;
        s.m_switchedFromDifferentActivityState = std::make_shared<SwitchedFromDifferentActivityState>();
        s.m_switchedFromDifferentActivityState->SetValue(c.switched);
        RunStartup();
        EXPECT_EQ(view.RenderingCamera()->Value().Get(), &camera) << c.name;
        EXPECT_TRUE(canvas.Enabled()) << c.name;
        EXPECT_EQ(s.ChapterIndex(), 1) << c.name;
        EXPECT_EQ(hide.plays, c.hides) << c.name;
        std::vector<bool> shown;
        for (const Engine::GameObject* background : current) shown.push_back(background->ActiveSelf());
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

// A saved level whose board is full: the game-over popup opens before the activity reports
// ready, and every coin and gem on the open cells plays its replace effect, one after another.
TEST_F(StartupTest, SavedFullBoardOpensTheGameOverPopupBeforeReady) {
    // Each collectible chip gets a replace effect of 200 ms.
    for (const ChipColorData& data : board.colorSettings->ChipColors()) {
        if (!data.ChipTemplate) continue;
        if (auto collectible = data.ChipTemplate->GetComponent<CollectibleChipView>()) {
            Effects::WaitEffect& replace = collectible->GetGameObject().AddComponent<Effects::WaitEffect>().SetDuration(200);
            collectible->m_replaceChipEffect = Engine::Ref<Effects::Effect<>>(&replace);
        }
    }
    auto level = TurnTest::Level({"pos:0.0", "pos:1.0", "pos:2.0", "pos:3.0;s:50"});
    auto saved = std::make_shared<SavedLevelConfiguration>();
    saved->LevelConfiguration = TurnTest::Level({"pos:0.0;stack:a0", "pos:1.0;stack:bx", "pos:2.0;stack:c", "pos:3.0;s:50;stack:0"});
    load->saved = saved;
    Prepare(level);
    play->RunStartup();
    std::vector<Engine::Ref<Effects::Effect<>>> replaced;
    for (int i = 0; i < 6000 && !ready->Value(); ++i) {
        for (const auto& [coordinates, cell] : board.fieldView->FieldCells())
            for (const Engine::Ref<ChipView>& chip : cell->ChipsStackView()->Chips())
                if (auto collectible = chip->GetComponent<CollectibleChipView>())
                    if (collectible->ReplaceChipEffect()->IsPlaying()) replaced.push_back(collectible->ReplaceChipEffect());
        Frame();
    }
    ASSERT_TRUE(ready->Value());
    EXPECT_EQ(journal->Count("GameOverPopup"), 1);
    EXPECT_TRUE(play->Lost->Value());
    // The coin and the gem on the open cells, one after the other; not the coin on the locked cell.
    replaced.erase(std::unique(replaced.begin(), replaced.end()), replaced.end());
    EXPECT_EQ(replaced.size(), 2u);
    for (int i = 0; i < 6000 && !play->Appeared->Value(); ++i) Frame();
}

// A continued level saved won with a full board (a quit at the level-won popup after a
// winning drop that filled it) used to be marked lost as well: the game-over popup asked for,
// and a restart from it would have dropped the unpaid reward. Its targets are met, so it is
// won at the start-up's win check and never lost.
TEST_F(StartupTest, ASavedFullBoardWhoseTargetsAreMetIsWonNotLost) {
    auto level = TurnTest::Level({"pos:0.0", "pos:1.0", "pos:2.0"}, {{"TargetScore", 0}});
    auto saved = std::make_shared<SavedLevelConfiguration>();
    saved->LevelConfiguration = TurnTest::Level({"pos:0.0;stack:a", "pos:1.0;stack:b", "pos:2.0;stack:c"}, {{"TargetScore", 0}});
    load->saved = saved;
    Prepare(level);
    play->RunStartup();
    for (int i = 0; i < 6000 && !play->Appeared->Value(); ++i) Frame();
    ASSERT_TRUE(play->Appeared->Value());
    EXPECT_TRUE(play->Won->Value());
    EXPECT_FALSE(play->Lost->Value());
    EXPECT_EQ(journal->Count("GameOverPopup"), 0);
}

// The attempt counter at the int bound stays there (it used to wrap negative), logged.
TEST_F(StartupTest, AnAttemptCountAtTheIntBoundStaysThere) {
    LevelStartupBehaviorTree& tree = board.root->AddComponent<LevelStartupBehaviorTree>();
    tree.m_playerProfile = profile;
    tree.m_gameModeState = mode;
    tree.m_dailyChallengeDateState = day;
    profile->SetCurrentLevel(4);
    profile->AttemptedLevel = 4;
    profile->LevelAttemptNumber = INT_MAX;
    tree.UpdateLevelAttempts(false);
    EXPECT_EQ(profile->LevelAttemptNumber, INT_MAX);
    EXPECT_TRUE(log->Contains("LevelAttemptNumber: 2147483647 + 1 is beyond the int range; stopped at 2147483647"));

    mode->SetValue(GameMode::DailyChallenge);
    day->SetValue(Engine::DateTime(2026, 12, 1));
    profile->DailyChallengeData()->LevelsAttempts.emplace();
    profile->DailyChallengeData()->LevelsAttempts->Set(Engine::DateTime(2026, 12, 1), INT_MAX);
    tree.UpdateLevelAttempts(false);
    EXPECT_EQ(*profile->DailyChallengeData()->LevelsAttempts->Find(Engine::DateTime(2026, 12, 1)), INT_MAX);
}

// The attempt counters: the journey's by level, the daily challenge's by date, none for a
// continued level; another mode stops the build.
TEST_F(StartupTest, AttemptsCountPerModeAndLevel) {
    LevelStartupBehaviorTree& tree = board.root->AddComponent<LevelStartupBehaviorTree>();
    tree.m_playerProfile = profile;
    tree.m_gameModeState = mode;
    tree.m_dailyChallengeDateState = day;
    profile->SetCurrentLevel(4);
    tree.UpdateLevelAttempts(false);
    EXPECT_EQ(profile->AttemptedLevel, 4);
    EXPECT_EQ(profile->LevelAttemptNumber, 1);
    tree.UpdateLevelAttempts(false);
    EXPECT_EQ(profile->LevelAttemptNumber, 2);
    tree.UpdateLevelAttempts(true);
    EXPECT_EQ(profile->LevelAttemptNumber, 2) << "a continued level counts nothing";
    profile->SetCurrentLevel(5);
    tree.UpdateLevelAttempts(false);
    EXPECT_EQ(profile->AttemptedLevel, 5);
    EXPECT_EQ(profile->LevelAttemptNumber, 1);

    mode->SetValue(GameMode::DailyChallenge);
    const Engine::DateTime first(2026, 12, 1), second(2026, 12, 2);
    day->SetValue(first);
    tree.UpdateLevelAttempts(false);
    tree.UpdateLevelAttempts(false);
    day->SetValue(second);
    tree.UpdateLevelAttempts(false);
    tree.UpdateLevelAttempts(true);
    const auto& attempts = profile->DailyChallengeData()->LevelsAttempts;
    ASSERT_TRUE(attempts);
    ASSERT_TRUE(attempts->Find(first));
    EXPECT_EQ(*attempts->Find(first), 2);
    EXPECT_EQ(*attempts->Find(second), 1);
    EXPECT_EQ(profile->LevelAttemptNumber, 1) << "the journey's counter stays";

    mode->SetValue(static_cast<GameMode>(7));
    try {
        tree.UpdateLevelAttempts(false);
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "unsupported game mode: 7");
    }
}

// A new level resets the used boosters and the loss warning and counts the attempt; a
// continued one builds the saved board, restores, shows the saved hand, deletes the file and
// counts nothing.
TEST_F(StartupTest, NewAndContinuedLevelsDiffer) {
    profile->SetCurrentLevel(3);
    profile->AttemptedLevel = 3;
    profile->LevelAttemptNumber = 2;
    profile->LoseAlarmShown = true;
    powerups->Set(BoosterType::Hammer, 2);
    revives->SetValue(1);
    Start(OpenLevel());
    EXPECT_EQ(profile->LevelAttemptNumber, 3);
    EXPECT_FALSE(profile->LoseAlarmShown);
    EXPECT_EQ(powerups->Count(BoosterType::Hammer), 0);
    EXPECT_TRUE(powerups->Contains(BoosterType::Hammer)) << "the entry stays, at 0";
    EXPECT_EQ(revives->Value(), 0);
    EXPECT_EQ(journal->Count("Restore"), 0);
    EXPECT_EQ(journal->Count("DeleteSave"), 0);
    EXPECT_FALSE(play->Startup->Continuing());
    EXPECT_EQ(CellChips({2, 0}), 0);
    EXPECT_EQ(play->Brc->Value(), 1) << "a generated hand";

    NewBoard();
    journal->calls.clear();
    profile->LoseAlarmShown = true;
    auto saved = std::make_shared<SavedLevelConfiguration>();
    saved->LevelConfiguration = TurnTest::Level({"pos:0.0;stack:cc", "pos:1.0;stack:a", "pos:2.0;stack:b", "pos:0.1", "pos:1.1", "pos:2.1"});
    saved->CurrentMovesNum = 6;
    saved->SavedBanks = {{1, HandTest::Chips("ab")}};
    load->saved = saved;
    Start(OpenLevel());
    EXPECT_TRUE(play->Startup->Continuing());
    EXPECT_EQ(profile->LevelAttemptNumber, 3) << "not counted";
    EXPECT_TRUE(profile->LoseAlarmShown) << "kept";
    EXPECT_EQ(journal->Count("Restore"), 1);
    EXPECT_EQ(journal->Count("DeleteSave"), 1);
    EXPECT_EQ(play->Moves->Value(), 6);
    EXPECT_EQ(CellChips({0, 0}), 2) << "the saved board";
    EXPECT_EQ(CellChips({2, 0}), 1);
    EXPECT_EQ(play->Brc->Value(), 0) << "the saved hand, not a generated one";
    EXPECT_EQ(SlotChips(0), 2) << "the saved hand, placed in order";
    EXPECT_EQ(SlotChips(1), 0);
    EXPECT_EQ(SlotChips(2), 0);
    // The steps ran in order: the profile first, the restore before the file's deletion.
    const std::vector<std::string> order = {journal->calls.begin(), journal->calls.end()};
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "SaveProfile");
    EXPECT_LT(std::find(order.begin(), order.end(), "Restore"), std::find(order.begin(), order.end(), "DeleteSave"));
}

// The appearance: the start sound by mode, the drop sound 400 ms later, the hand playable
// only the chip appearance time after the show effect ended.
TEST_F(StartupTest, AppearanceSoundsAndWaits) {
    struct Case {
        GameMode mode;
        Sound start;
    };
    for (const Case c : {Case{GameMode::Journey, Sound::GameStartJingle}, Case{GameMode::DailyChallenge, Sound::DCLevelStart}}) {
        NewBoard();
        mode->SetValue(c.mode);
        Start(OpenLevel());
        ASSERT_GE(soundTimes.size(), 2u);
        EXPECT_EQ(soundTimes[0].first, c.start);
        EXPECT_EQ(soundTimes[1].first, Sound::GameStartPlayAreaDrop);
        EXPECT_GE(soundTimes[1].second - soundTimes[0].second, 400.0);
        EXPECT_LT(soundTimes[1].second - soundTimes[0].second, 450.0);
        ASSERT_GE(showEndedAt, 0.0);
        EXPECT_GE(*appearedAt - showEndedAt, 1500.0 - 20.0);
    }
}

// The hand takes a drag only once the level has appeared.
TEST_F(StartupTest, HandAcceptsDragsOnlyAfterTheAppearance) {
    Prepare(OpenLevel());
    play->RunStartup(MakeHand({"a", "b", "c"}));
    drag = std::make_unique<ScriptedStackDrag>(*play, *input, [this] { Frame(); });
    // The hand shows after the show effect; the start-up then still waits the chips' appearance.
    const auto shown = [&] {
        const auto& slot = play->Slots[0];
        return SlotChips(0) > 0 && slot->GetGameObject().ActiveSelf() && !(slot->MoveEffect() && slot->MoveEffect()->IsPlaying());
    };
    for (int i = 0; i < 6000 && !shown(); ++i) Frame();
    ASSERT_TRUE(shown());
    ASSERT_FALSE(play->Appeared->Value());
    EXPECT_FALSE(drag->Drop(0, {0, 0}));
    EXPECT_EQ(play->Moves->Value(), 0);
    for (int i = 0; i < 6000 && !play->Appeared->Value(); ++i) Frame();
    ASSERT_TRUE(play->Appeared->Value());
    Settle();
    EXPECT_TRUE(drag->Drop(0, {0, 0}));
    Settle();
    EXPECT_EQ(play->Moves->Value(), 1);
}

} // namespace
} // namespace Client::Runtime::Testing
