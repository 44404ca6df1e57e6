#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardScene.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeaguePopupView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/MovePlayerToLeagueLeaderboardPositionState.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"
#include "engine/Render/Texture.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeagueWorld.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"
#include "tests/game/Sources/Runtime/System/Audio/AudioTest.h"

namespace Client::Runtime::Testing {

// "Activity_Leaderboard" built by LeaderboardScene::Build over LeagueWorld's leagues: the
// running league "bronze" of set "s1" ("bronze", "silver", "top") (its size, zones and window set per test), a table of
// `size` rows with the player at a chosen place, the profile, table, configuration and
// avatars bound in the application context with a trophy of its own picture for each of
// "bronze", "silver", "top" and "gold", beside a screen-interaction recorder and the
// funnel command over recording outlets; frames on the world's fake clock.
struct LeaderboardSceneWorld : Engine::Testing::EngineTest, LeagueWorld {
    std::shared_ptr<RecordingScreenInteraction> interactions = std::make_shared<RecordingScreenInteraction>();
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<LeaderboardSave> save = std::make_shared<LeaderboardSave>();
    std::shared_ptr<LeaderboardLeagueTrophyCollection> trophies = std::make_shared<LeaderboardLeagueTrophyCollection>();
    Engine::FrameDriver frames{runtime, *LeagueWorld::clock};

    LeaderboardSceneWorld() {
        SolVendar::SDKCore::SetRemoteConfig(std::make_shared<SolVendar::RemoteConfig::RemoteConfig>());
        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<LeaguesConfigurationProvider>(leagues);
        app.BindInstance<LeaderboardSave>(save);
        app.BindInstance<AvatarsCollection>(avatars);
        for (const char* id : {"bronze", "silver", "top", "gold"})
            trophies->m_trophies.push_back({id, Picture()});
        app.BindInstance<LeaderboardLeagueTrophyCollection>(trophies);
        app.BindInstance<Analytics::ISendScreenInteractionAnalyticsEventCommand>(interactions);
        app.BindInstance<Analytics::SendFunnelAnalyticsEventCommand>(
            std::make_shared<Analytics::SendFunnelAnalyticsEventCommand>(sender, profile, nullptr));
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        runtime.Scenes().Registry().Register(LeaderboardScene::Name, LeaderboardScene::Build);
        leaguesConfiguration->DisplayedBotsCountAbovePlayer = 3;
        leaguesConfiguration->DisplayedBotsCountBelowPlayer = 3;
        leaguesConfiguration->LeaguesSet.Find("s1")->Leagues.push_back(League("top", 5));
        for (auto* league : {&Bronze(), &Silver(), &Top()}) {
            league->LeagueSize = 30;
            league->LeagueTopPlaces = 5;
            league->LeagueBottomPlaces = 5;
        }
        profile->LeagueSetId = "s1";
        profile->LeagueUnlocked = true;
        profile->LeagueTutorialShown = true;
        profile->SetLeagueStartDate(LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromDays(1));
        Pin("bronze");
    }
    ~LeaderboardSceneWorld() override {
        SolVendar::SDKCore::SetRemoteConfig(std::make_shared<SolVendar::RemoteConfig::RemoteConfig>());
    }

    // A picture of its own.
    static std::shared_ptr<Engine::Sprite> Picture() {
        auto texture = std::make_shared<Engine::Texture2D>(1, 1);
        texture->Apply();
        return Engine::Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f});
    }
    std::shared_ptr<Engine::Sprite> TrophyOf(const std::string& id) {
        const auto* trophy = trophies->Find(id);
        return trophy ? trophy->TrophySprite() : nullptr;
    }

    LeagueLeaderboardConfiguration& Silver() { return leaguesConfiguration->LeaguesSet.Find("s1")->Leagues[1]; }
    LeagueLeaderboardConfiguration& Top() { return leaguesConfiguration->LeaguesSet.Find("s1")->Leagues[2]; }
    // The running league `id` of set "s1".
    void Pin(const std::string& id) {
        profile->SetLeagueId(id);
        for (const auto& league : leaguesConfiguration->LeaguesSet.Find("s1")->Leagues)
            if (league.LeagueId == id)
                leagues->SaveLeagueConfiguration(league);
        leagues->ResetCachedLeague();
    }

    // The score of the bot at `place` in a table of `size`: 10 × (size - place + 1).
    static int ScoreAt(int size, int place) { return 10 * (size - place + 1); }
    // A table of `size` rows, the player's row at `place` with that place's score (the bot of
    // that score one place lower, the rest in order); the profile's score is the same.
    void Table(int size, int place) {
        std::vector<std::pair<int, bool>> rows;
        for (int p = size; p >= 1; --p)
            rows.push_back({p == place ? ScoreAt(size, p) + 5 : ScoreAt(size, p), p == place});
        save->SetPlayersLeague(Testing::Table(rows));
        profile->SetLeagueScore(ScoreAt(size, place) + 5);
    }
    // The player's league score becomes that of place `place` (above the bot there).
    void ScoreFor(int size, int place) { profile->SetLeagueScore(ScoreAt(size, place) + 5); }

    void Load() {
        auto load = runtime.Scenes().LoadSceneAsync(LeaderboardScene::Name, Engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !load->IsDone(); ++i)
            frames.Step(1);
        ASSERT_TRUE(load->IsDone());
        frames.Step(1);
    }
    void Unload() {
        auto unload = runtime.Scenes().UnloadSceneAsync(runtime.Scenes().GetSceneByName(LeaderboardScene::Name));
        for (int i = 0; i < 10 && !unload->IsDone(); ++i)
            frames.Step(1);
        frames.Step(1);
    }
    // Steps frames of 1/60 s for `seconds` of virtual time.
    void Run(double seconds) {
        const int count = static_cast<int>(seconds * 60);
        for (int i = 0; i < count; ++i)
            frames.Step(1);
    }

    template <typename T> Engine::Ref<T> Find() { return runtime.Scenes().FindObjectOfType<T>(true); }
    Engine::Ref<Engine::GameObject> Object(const std::string& name) {
        for (const auto& root : runtime.Scenes().GetSceneByName(LeaderboardScene::Name).GetRootGameObjects())
            if (auto found = Search(root->GetTransform(), name))
                return found;
        return {};
    }
    // The rows under the list's content, in sibling order (separators as "P" and "D").
    std::vector<std::string> Listed() {
        std::vector<std::string> listed;
        const auto content = Object("LeagueListContent");
        for (int i = 0; i < content->GetTransform().ChildCount(); ++i) {
            Engine::GameObject& child = content->GetTransform().GetChild(i).GetGameObject();
            if (!child.ActiveSelf() || child.IsDestroyPending())
                continue;
            if (child.Name() == "PromotionSeparator")
                listed.push_back("P");
            else if (child.Name() == "DemotionSeparator")
                listed.push_back("D");
            else if (auto row = child.GetComponent<LeaderboardLeagueItemView>())
                listed.push_back(Text(row->GetGameObject(), "Position"));
        }
        return listed;
    }
    static std::string Text(Engine::GameObject& row, const std::string& child) {
        const auto found = Search(row.GetTransform(), child);
        return found ? found->GetComponent<Engine::TextLabel>()->GetText() : "";
    }
    int MoveState() { return Find<MovePlayerToLeagueLeaderboardPositionState>()->Value(); }
    std::vector<std::string> Funnels() {
        std::vector<std::string> lines;
        for (const auto& event : outlets.platform)
            if (event.name == "User_Funnel")
                lines.push_back(Analytics::Testing::DescribeEvent(event));
        return lines;
    }
    std::vector<std::string> Interactions() {
        std::vector<std::string> lines;
        for (const auto& sent : interactions->sent)
            lines.push_back(sent.ScreenName + "/" + sent.ScreenElement);
        interactions->sent.clear();
        return lines;
    }

private:
    static Engine::Ref<Engine::GameObject> Search(Engine::Transform& at, const std::string& name) {
        if (at.GetGameObject().Name() == name)
            return Engine::Ref<Engine::GameObject>(&at.GetGameObject());
        for (int i = 0; i < at.ChildCount(); ++i)
            if (auto found = Search(at.GetChild(i), name))
                return found;
        return {};
    }
};

} // namespace Client::Runtime::Testing
