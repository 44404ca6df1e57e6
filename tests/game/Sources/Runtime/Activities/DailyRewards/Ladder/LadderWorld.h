#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Ladder/DailyRewardsDispatcherScene.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/FirstRunState.h"
#include "tests/engine/Storage/TemporaryFolder.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/DailyRewardsWorldParts.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"

namespace Client::Runtime::Testing {

// The scene "DailyRewardsDispatcher" as its builder makes it, over an application context
// holding a returning player's profile (SessionsCount 5), the ladder's provider over a
// temporary folder serving `downloaded` (a free item and five video items, Version 1), the
// real cycle-event commands over recording outlets, the current activity "Lobby" and the
// first-run flag; UTC 2030-03-01 12:00 on a fake clock. Load opens the scene (by its own
// builder unless one is registered) and runs its
// first frame; Frame steps frames of 16 ms, Later a span and then a frame.
struct LadderWorld {
    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedLogCapture log;
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Testing::TemporaryFolder folder{"daily-rewards-ladder"};
    Engine::Runtime runtime{Options(folder.path)};
    Engine::FrameDriver driver{runtime, *clock};

    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<const DailyRewardsConfiguration> downloaded = Ladder(6, 1);
    std::shared_ptr<DailyRewardsConfigurationProvider> provider =
        std::make_shared<DailyRewardsConfigurationProvider>(profile, folder.path, [this] { return downloaded; });
    std::shared_ptr<CurrentActivityState> activity = std::make_shared<CurrentActivityState>();
    std::shared_ptr<FirstRunState> firstRun = std::make_shared<FirstRunState>();
    FeatureRecord::SnapshotFile snapshot{folder.path, DailyRewardsConfigurationProvider::FileName};
    int changes = 0; // DailyRewardsDataChanged raised since the scene loaded

    LadderWorld() {
        profile->SessionsCount = 5;
        activity->SetValue("Lobby");
        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<DailyRewardsConfigurationProvider>(provider);
        app.BindInstance<Analytics::SendEventStartAnalyticsEventCommand>(
            std::make_shared<Analytics::SendEventStartAnalyticsEventCommand>(sender, profile));
        app.BindInstance<Analytics::SendEventEndAnalyticsEventCommand>(
            std::make_shared<Analytics::SendEventEndAnalyticsEventCommand>(sender, profile));
        app.BindInstance<ICurrentActivityState>(activity);
        app.BindInstance<FirstRunState>(firstRun);
        m_changed = Record().DailyRewardsDataChanged.Connect([this] { ++changes; });
    }
    LadderWorld(const LadderWorld&) = delete;
    LadderWorld& operator=(const LadderWorld&) = delete;

    static Engine::RuntimeOptions Options(std::filesystem::path data) {
        Engine::RuntimeOptions options;
        options.persistentDataPath = std::move(data);
        return options;
    }
    // A free item (RewardId 0, 20 coins) and `items` − 1 video items numbered from 1.
    static std::shared_ptr<const DailyRewardsConfiguration> Ladder(int items, int version) {
        DailyRewardsConfiguration configuration;
        configuration.FreeTimeoutSeconds = 3600;
        configuration.RvTimeoutSeconds = 86400;
        configuration.Version = version;
        for (int id = 0; id < items; ++id) {
            DailyRewardItemConfiguration item;
            item.RewardId = id;
            item.IsFree = id == 0;
            item.RewardValue = id == 0 ? 20 : 50 * id;
            configuration.Items.push_back(item);
        }
        return std::make_shared<const DailyRewardsConfiguration>(configuration);
    }

    Engine::DateTime Now() const { return clock->UtcNow(); }
    DailyRewardsData& Record() { return *profile->DailyRewards(); }
    void Load() {
        changes = 0;
        if (!runtime.Scenes().Registry().Contains(BootstrapScenes::DailyRewardsDispatcher))
            runtime.Scenes().Registry().Register(BootstrapScenes::DailyRewardsDispatcher, DailyRewardsDispatcherScene::Build);
        auto load = runtime.Scenes().LoadSceneAsync(BootstrapScenes::DailyRewardsDispatcher, Engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && load && !load->IsDone(); ++i) driver.Step(1);
        ASSERT_TRUE(load && load->IsDone());
        driver.Step(1);
    }
    void Frame(int frames = 1) { driver.Step(frames); }
    // `span` passes, then a frame.
    void Later(Engine::TimeSpan span) {
        clock->Advance(span);
        driver.Step(1);
    }

    // The platform events of that name, described ("name | argType=argValue | gameType | screen | payload").
    std::vector<std::string> Sent(const std::string& name) const { return DailyRewardsParts::Sent(outlets, name); }
    std::vector<std::string> Names() const { return DailyRewardsParts::Names(outlets); }
    std::vector<std::string> Errors() { return DailyRewardsParts::Errors(log); }

private:
    Engine::Connection m_changed;
};

} // namespace Client::Runtime::Testing
