/*
 * Sets up a level-won popup in a headless scene so tests can drive its behaviour trees frame by
 * frame and read back what they asked for. The constructor prepares the scene, profile and
 * configuration, then Build creates the objects and hands the trees shared state and recorders.
 * ShowPopup, Press, RunUntil and Frames move the test along in virtual time. Sounds, analytics,
 * race notices, activity requests and payouts land in lists that assertions read afterwards. A
 * test sets the game mode first, calls Build once the mode is settled, shows the popup, and only
 * then presses buttons.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Render/HeadlessRenderer.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/RawImage.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelFileCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelPayoutCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonPopup.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/Connection/CheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndStandIns.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"
#include "tools/fakes/harness/FakeServer.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {

using Sound = PlayOneShotEffectIds::SoundEffect;

// The sounds asked for, with the virtual millisecond of each.
struct StampedSound final : Effects::PlayableEffect<Sound> {
    // Build assigns this right after adding the component. PlayAsync dereferences it, so it must
    // be set before the first sound is played.
    std::shared_ptr<Engine::FakeClock> clock;
    std::vector<std::pair<Sound, double>> played;
    Engine::Task<> PlayAsync(Sound sound) override {
        // The clock's duration is converted to fractional milliseconds, so two sounds can be
        // compared by subtracting their stamps: 30.0 and 80.0 are 50 virtual milliseconds apart.
        played.emplace_back(sound, std::chrono::duration<double, std::milli>(clock->Monotonic()).count());
        return Engine::Task<>::CompletedTask();
    }
    // Drops the stamps but keeps order and repeats, so sounds A, B, A recorded at 10, 30 and 50 ms
    // come back as A, B, A.
    std::vector<Sound> Sounds() const {
        std::vector<Sound> sounds;
        for (const auto& [sound, at] : played) sounds.push_back(sound);
        return sounds;
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StampedSound>(*this); }
};

// Counts calls whatever the entry holds, so a call with an empty optional raises the count too.
struct CountingHaptic final : Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>> {
    int played = 0;
    void Execute(std::optional<Haptic::HapticConfig::HapticEntry>) override { ++played; }
};

// Both requests go into one list, which keeps their relative order and lets a test check that a
// load was asked for instead of a reload. Nothing is actually loaded or reloaded.
struct RecordingActivityRequests final : ILoadNextActivityCommand, IReloadCurrentActivityCommand {
    std::vector<std::string> calls;
    void Execute(std::string activity) override { calls.push_back("Load:" + activity); }
    void Execute() override { calls.push_back("Reload"); }
};

// The race's notices as the popup meets them: "JoinRaceNotice:<source>" (ends at once),
// "RaceLeaderboard".
struct RecordingRaceNotices final : IRaceNotices {
    std::vector<std::string> calls;
    const std::vector<std::string>& Calls() const noexcept { return calls; }
    Engine::Task<> ShowJoinRaceNoticeAsync(JoinRaceDisplaySource source) override {
        calls.push_back("JoinRaceNotice:" + std::string(Engine::Enum::Name(source)));
        return Engine::Task<>::CompletedTask();
    }
    void StartRaceLeaderboard() override { calls.push_back("RaceLeaderboard"); }
};

// The banner's hide as the exit meets it: "HideJoinRaceNotice", hidden at once.
struct RecordingJoinRaceNotice final : IJoinRaceNotice {
    std::vector<std::string> calls;
    const std::vector<std::string>& Calls() const noexcept { return calls; }
    Engine::Task<> HideAsync() override {
        calls.push_back("HideJoinRaceNotice");
        return Engine::Task<>::CompletedTask();
    }
};

// The payout as the popup sees it, over the real journey or daily-challenge payout: counts
// its runs.
struct CountingPayout final : IUpdateProgressCommand {
    // Filled by Build from MakePayout. Execute dereferences it without a check, so the payout
    // can't run before Build.
    std::shared_ptr<IUpdateProgressCommand> real;
    std::vector<bool> runs;
    void Execute(bool multiplied) override {
        // The flag is noted before the real payout runs. One entry is added per call, so the
        // list's size shows whether a level was paid twice and its values show which runs were
        // multiplied.
        runs.push_back(multiplied);
        real->Execute(multiplied);
    }
};

// A headless game-field scene holding the level-won popup over the ad manager's stand-in, the
// real connectivity check pointed at a loopback site of the test, the real payouts over a
// profile saved in the temporary folder, and recording stand-ins for the rest. The level pays
// 20 coins and 3 trophies with multiplier 2; the player has 100 coins on level index 4 of 10.
struct LevelWonTest : PlatformNodesTest {
    Fakes::FakeServer site;
    std::shared_ptr<Engine::Testing::ScriptedAdManager> scriptedAds = Engine::Testing::ScriptedAdManager::Install();
    // Bound to the object scriptedAds owns. Members are initialised in declaration order, so
    // scriptedAds has to stay above this line.
    Engine::Testing::ScriptedAdManager& ads = *scriptedAds;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<LevelConfiguration> level = std::make_shared<LevelConfiguration>();
    std::shared_ptr<GameConfiguration> configuration = std::make_shared<GameConfiguration>();
    std::shared_ptr<LevelsOrderConfiguration> order = std::make_shared<LevelsOrderConfiguration>();
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<DailyChallengeDateState> day = std::make_shared<DailyChallengeDateState>();
    // One object goes to both the multiply tree and the play-next tree, so what one writes the
    // other can read. Giving each its own copy would cut that link.
    std::shared_ptr<MultiplyLevelWinState> multiplied = std::make_shared<MultiplyLevelWinState>();
    std::shared_ptr<ConnectionLostState> connectionLost = std::make_shared<ConnectionLostState>();
    std::shared_ptr<ExitToLobbySourceState> exitSource = std::make_shared<ExitToLobbySourceState>();
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> gameStart = std::make_shared<Analytics::GameStartAnalyticsDataState>();
    std::shared_ptr<Analytics::Testing::RecordingSender> sender = std::make_shared<Analytics::Testing::RecordingSender>();
    std::shared_ptr<RecordingRaceNotices> race = std::make_shared<RecordingRaceNotices>();
    std::shared_ptr<RecordingJoinRaceNotice> joinRace = std::make_shared<RecordingJoinRaceNotice>();
    std::shared_ptr<RecordingActivityRequests> activities = std::make_shared<RecordingActivityRequests>();
    std::shared_ptr<CountingHaptic> haptic = std::make_shared<CountingHaptic>();
    std::shared_ptr<CountingPayout> payout = std::make_shared<CountingPayout>();
    std::shared_ptr<ICheckInternetConnectionCommand> check = std::make_shared<CheckInternetConnectionCommand>();
    std::shared_ptr<LeaguesConfigurationProvider> leagues;
    // These references and popup get their objects in Build, so ShowPopup and tests that use them
    // must come after it.
    Engine::Ref<StampedSound> sound;
    Engine::Ref<LoadingOverlay> overlay;
    Engine::Ref<SoftCurrencyCounterViewState> counter;
    Engine::Ref<ExitToLobbyBehaviorTree> exit;
    std::shared_ptr<NextActivityIsReadyState> lobbyReady = std::make_shared<NextActivityIsReadyState>();
    LevelWonPopup popup;
    // Raised on each Changed signal of connectionLost, so a test can tell how often the state was
    // signalled and not just its last value.
    int connectionLostWrites = 0;
    // Declared after the state and the counter, so it is destroyed before both of them.
    Engine::Connection lostCounting;

    LevelWonTest() {
        // The lambda is called on the spot to build one canned reply: status 200, an empty body
        // and a header asking for the connection to be closed after it.
        site.Default("HEAD", "/", [] {
            Fakes::Answer answer = Fakes::Answer::Reply(200, "");
            answer.headers.emplace_back("Connection", "close");
            return answer;
        }());
        site.Start();
        // CheckedUrl is static and outlives the fixture, which is why the destructor puts the
        // default back. Otherwise later tests would keep checking a site that is gone.
        CheckInternetConnectionCommand::CheckedUrl = site.Url("/");
        runtime.SetRenderer(std::make_shared<Engine::HeadlessRenderer>());
        // Registers the ad-break scene with an empty builder, so a request for it by name finds a
        // scene with no content.
        runtime.Scenes().Registry().Register(AdsBT::AdBreakDispatcherScene, [](Engine::SceneBuildContext&) {});
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Activity_Main"));
        lostCounting = connectionLost->Changed.Connect([this] { ++connectionLostWrites; });

        // Index 4 lies above the piggy-bank threshold of 3 and below the 5 and 8 set for the
        // multiplier and the lobby redirect. Changing any of these numbers can move a test to the
        // other side of a threshold.
        profile->SetCurrentLevel(4);
        profile->SetSoftCurrency(100);
        OverrideLevelConfiguration::Values values;
        values.CurrencyReward = 20;
        values.TrophyCount = 3;
        values.CurrencyRewardMultiplier = 2;
        level->Initialize(values);
        configuration->RedirectToLobbyAfterLevel = 8;
        configuration->LevelWinMultiplierUnlockLevel = 5;
        configuration->PiggyBankUnlockLevel = 3;
        configuration->PiggyBankLevelPassCoinsAmount = 10;
        // Ten default entries give valid indexes 0 to 9, so the starting index 4 has levels after
        // it.
        order->Levels.resize(10);
        // A fixed day keeps daily-challenge results independent of the date on which the tests
        // run.
        day->SetValue(Engine::DateTime(2026, 1, 14));
        ads.DefaultScript = {false, true, 50ms};
        // Created here and not in its member initialiser, so the provider is given a profile that
        // already has its level and coins.
        leagues = std::make_shared<LeaguesConfigurationProvider>(profile, folder.path);
    }
    ~LevelWonTest() override {
        CheckInternetConnectionCommand::CheckedUrl = CheckInternetConnectionCommand::DefaultCheckedUrl;
    }

    // Starts from the current settings and changes only the hard flag, so the reward of 20, the 3
    // trophies and the multiplier of 2 stay. The same level object is initialised again, so trees
    // that already hold it need no rewiring.
    void SetLevel(bool hard) {
        OverrideLevelConfiguration::Values values = level->Settings();
        values.IsHard = hard;
        level->Initialize(values);
    }

    // Builds the popup in the scene with everything wired; call after setting the mode.
    void Build() {
        Engine::GameObject& root = Engine::GameObject::Create("GameFieldUI");
        sound = root.AddComponent<StampedSound>();
        sound->clock = clock;
        Engine::GameObject& image = Engine::GameObject::Create("Overlay", &root.GetTransform());
        // The image starts inactive and the overlay disabled, so a test can see when the popup
        // turns them on. The overlay component sits on the root, not on the image's object, and so
        // isn't switched off along with it.
        image.SetActive(false);
        overlay = root.AddComponent<LoadingOverlay>();
        overlay->m_rawImage = image.AddComponent<Engine::RawImage>();
        overlay->SetEnabled(false);
        counter = root.AddComponent<SoftCurrencyCounterViewState>();
        exit = Engine::GameObject::Create("ExitToLobby", &root.GetTransform()).AddComponent<ExitToLobbyBehaviorTree>();
        // The exit tree's load request goes to the same recorder as the play-next tree's reload
        // request, which puts both in one ordered list.
        exit->m_loadNextActivityCommand = activities;
        exit->m_nextActivityIsReadyState = lobbyReady;
        popup = LevelWonPopup::Build(root.GetTransform());

        // The one recorder, seen through its base type, is shared by the show tree, the play-next
        // tree and the coin sounds. Their sounds therefore form a single timeline.
        const Engine::Ref<Effects::PlayableEffect<Sound>> player(sound.Get());
        ShowPlayNextLevelPopupBehaviorTree& show = *popup.Show;
        show.m_raceNotices = race;
        show.m_levelConfiguration = level;
        show.m_playerProfile = profile;
        show.m_leaguesConfigurationProvider = leagues;
        show.m_playOneShotEffect = player;
        show.m_sendGenericAnalyticsEventCommand = sender;
        show.m_gameModeState = mode;
        show.m_dailyChallengeDateState = day;
        show.m_gameConfiguration = configuration;

        PlayNextLevelBehaviorTree& next = *popup.PlayNextLevel;
        next.m_exitToLobbyBehaviorTree = exit;
        next.m_joinRaceNotice = joinRace;
        next.m_multiplyLevelWinState = multiplied;
        next.m_reloadCurrentActivityCommand = activities;
        next.m_playerProfile = profile;
        next.m_gameConfiguration = configuration;
        next.m_loadingOverlay = overlay;
        next.m_softCurrencyCounterViewState = counter;
        next.m_exitToLobbySourceState = exitSource;
        next.m_sendScreenInteractionAnalyticsEventCommand =
            std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, mode);
        next.m_playOneShotEffect = player;
        // The tree gets the counting wrapper, not the real payout, so each payout it triggers is
        // both recorded and carried out.
        next.m_updateProgressCommand = payout;
        next.m_gameModeState = mode;
        next.m_levelConfiguration = level;
        next.m_gameStartAnalyticsDataState = gameStart;

        MultiplyLevelWinBehaviorTree& multiply = *popup.Multiply;
        multiply.m_multiplyLevelWinState = multiplied;
        multiply.m_levelConfiguration = level;
        multiply.m_checkInternetConnectionCommand = check;
        multiply.m_connectionLostState = connectionLost;
        // Reuses the command made for the play-next tree, so that tree has to be wired first.
        multiply.m_sendScreenInteractionAnalyticsEventCommand = next.m_sendScreenInteractionAnalyticsEventCommand;
        multiply.m_gameConfiguration = configuration;
        popup.RewardedVideo->m_checkInternetConnectionCommand = check;
        popup.RewardedVideo->m_connectionLostState = connectionLost;

        popup.CoinSounds->m_playOneShotEffect = player;
        popup.CoinSounds->m_playOneShotHaptic = haptic;
        popup.CoinSounds->m_hapticsConfigurationProvider = std::make_shared<HapticsConfigurationProvider>();

        // The mode is read once, here. Changing it after Build still reaches the trees through the
        // shared state but leaves the payout of the earlier mode in place.
        payout->real = MakePayout();
    }

    // Daily challenge gets its own payout, which needs the date; any other mode gets the journey
    // payout, which needs the level order. The fields both have in common are then set once
    // through the base pointer.
    std::shared_ptr<IUpdateProgressCommand> MakePayout() {
        std::shared_ptr<LevelPayoutCommand> real;
        if (mode->Value() == GameMode::DailyChallenge) {
            auto dc = std::make_shared<UpdateDailyChallengeProgressCommand>();
            dc->m_dailyChallengeDateState = day;
            real = dc;
        } else {
            auto journey = std::make_shared<UpdateJourneyProgressCommand>();
            journey->m_levelsOrderConfiguration = order;
            real = journey;
        }
        real->m_playerProfile = profile;
        real->m_gameConfiguration = configuration;
        real->m_levelConfiguration = level;
        real->m_sendCurrencyTransactionAnalyticsEventCommand =
            std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(sender, profile);
        // Saves go to the test's own folder, the same one the leagues provider was given.
        real->m_profileSave = std::make_shared<ProfileSaveCommand>(std::make_shared<SavePlayerProfileCommand>(profile, folder.path));
        return real;
    }

    // Frames of 10 virtual ms, the network polled on each, until `done` or a real-time bound.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        // The condition is tested before each frame, so one that already holds costs no frames. It
        // is evaluated again for the return value, so it should be free of side effects. The
        // default of 2000 frames allows 20 virtual seconds.
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            web.Wait(1ms);
            driver.Step(1, 10ms);
        }
        return done();
    }
    // Runs the exact count with no early exit, which suits checks that something does not happen:
    // Frames(5) covers 50 virtual milliseconds.
    void Frames(int count) {
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        for (int frame = 0; frame < count; ++frame) {
            web.Wait(1ms);
            driver.Step(1, 10ms);
        }
    }

    // Runs the popup's show tree to its end.
    BehaviorTree::NodeStatus ShowPopup() {
        // Drives the node by hand: OnStart once, Execute until it stops returning Running, then
        // OnEnd. After the first Execute it allows up to 500 frames, or 5 virtual seconds. If the
        // tree is still running then, OnEnd is called anyway and Running is returned, so callers
        // should check the status. Unlike RunUntil, the loop doesn't wait on the web client.
        const BehaviorTree::NodePtr node = popup.Show->Execute();
        node->OnStart();
        BehaviorTree::NodeStatus status = node->Execute();
        for (int frame = 0; frame < 500 && status == BehaviorTree::NodeStatus::Running; ++frame) {
            driver.Step(1, 10ms);
            status = node->Execute();
        }
        node->OnEnd();
        driver.Step(1, 10ms); // the popup's buttons start on the frame after it is shown
        return status;
    }
    static void Press(const Engine::Ref<Engine::Button>& button) {
        // Uses the button's submit path, so no pointer position or raycast is needed.
        Engine::BaseEventData data;
        button->OnSubmit(data);
    }

    // An event with no argument value adds an empty string instead of being skipped, so the size
    // still equals the number of interactions sent.
    std::vector<std::string> Interactions() const {
        std::vector<std::string> elements;
        for (const auto& data : sender->sent)
            if (data.EventName() == "Screen_Interaction") elements.push_back(data.ArgumentValue.value_or(""));
        return elements;
    }
    std::vector<std::string> Interstitials() const {
        std::vector<std::string> placements;
        for (const auto& call : ads.Calls)
            if (call.kind == "interstitial") placements.push_back(call.placement);
        return placements;
    }
    int Rewarded() const {
        int count = 0;
        // The comparison adds 1 or 0, so calls of kind interstitial, rewarded, rewarded give 2.
        for (const auto& call : ads.Calls) count += call.kind == "rewarded";
        return count;
    }
};

} // namespace Client::Runtime::Testing
