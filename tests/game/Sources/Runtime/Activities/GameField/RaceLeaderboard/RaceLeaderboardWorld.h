#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonPopup.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/ShowRaceLeaderboardBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/effects/Core/PlayableEffect.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"

namespace Client::Runtime::Testing {

// An effect that acts at once and calls `onPlay` when played.
struct CallbackEffect final : Effects::PlayableEffect<> {
    std::function<void()> onPlay;
    Engine::Task<> PlayAsync() override {
        if (onPlay) onPlay();
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CallbackEffect>(*this); }
};

// The level-won popup (LevelWonPopup::Build, its root shown) in a headless "Activity_Main"
// over RaceWorld's real race service, frames on RaceWorld's clock. The standings tree reads the
// world's profile, provider and avatars; the player is "Bo" with avatar "av1". Every row's
// level-up effect is a recording one: each play notes "up <row> <the row's level text>".
struct RaceLeaderboardWorld : Engine::Testing::EngineTest, RaceWorld {
    Engine::FrameDriver frames{runtime, *RaceWorld::clock};
    LevelWonPopup popup;
    Engine::Ref<ShowRaceLeaderboardBehaviorTree> tree;
    std::vector<std::string> played;

    RaceLeaderboardWorld() {
        runtime.SetRenderer(std::make_shared<Engine::HeadlessRenderer>());
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Activity_Main"));
        Engine::GameObject& canvas = Look::Canvas("Popups", nullptr, 30);
        popup = LevelWonPopup::Build(canvas.GetTransform());
        popup.View->GetGameObject().SetActive(true); // as the popup's show tree does
        tree = popup.RaceLeaderboard;
        tree->m_playerProfile = profile;
        tree->m_raceConfigurationProvider = provider;
        tree->m_avatarsCollection = avatars;
        for (std::size_t row = 0; row < tree->m_racerViews.size(); ++row) {
            RacerLeaderboardView& view = *tree->m_racerViews[row];
            auto& effect = view.GetGameObject().AddComponent<CallbackEffect>();
            effect.onPlay = [this, row] { played.push_back("up " + std::to_string(row) + " " + Level(row)); };
            view.m_levelIncreasedEffect = Effects::EffectRef(&effect);
        }
        profile->SetPlayerName("Bo");
        profile->SetAvatarId(std::string("av1"));
        frames.Step(1);
    }

    // Starts a stage through the service from `startLevel`, then SetProgress(progress).
    void Join(int startLevel, const std::vector<int>& progress) {
        service->StartRaceStage();
        ASSERT_TRUE(Race().StageStarted);
        Current().StartLevel = startLevel;
        SetProgress(progress);
    }
    // Every racer's progress, the player's first and then the bots' in key order (a shorter
    // list leaves the rest at 0).
    void SetProgress(const std::vector<int>& progress) {
        std::size_t next = 1;
        for (const auto& [key, racer] : Current().Racers) {
            if (racer->IsPlayer) racer->CurrentRacePosition = progress.empty() ? 0 : progress[0];
            else racer->CurrentRacePosition = next < progress.size() ? progress[next] : 0;
            if (!racer->IsPlayer) ++next;
        }
    }
    RacerData& Player() {
        for (const auto& [key, racer] : Current().Racers)
            if (racer->IsPlayer) return *racer;
        throw std::runtime_error("no player racer");
    }
    std::string BotName(std::size_t index) {
        for (const auto& [key, racer] : Current().Racers)
            if (!racer->IsPlayer && index-- == 0) return racer->BotSaveModel->Name;
        throw std::runtime_error("no such bot");
    }

    // Ticks the tree from its start, a frame between ticks, to its end; `afterFirstTick` sees
    // the first tick's outcome.
    BehaviorTree::NodeStatus Run(const std::function<void(BehaviorTree::NodeStatus)>& afterFirstTick = {}, int limit = 500) {
        const BehaviorTree::NodePtr node = tree->Execute();
        node->OnStart();
        BehaviorTree::NodeStatus status = node->Execute();
        if (afterFirstTick) afterFirstTick(status);
        for (int frame = 0; frame < limit && status == BehaviorTree::NodeStatus::Running; ++frame) {
            frames.Step(1);
            status = node->Execute();
        }
        node->OnEnd();
        return status;
    }

    bool Shown() const { return tree->m_leaderboardView->ActiveSelf(); }
    const RacerLeaderboardView& Row(std::size_t row) const { return *tree->m_racerViews[row]; }
    std::string Name(std::size_t row) const { return Row(row).SetName()->m_text->GetText(); }
    std::string Level(std::size_t row) const { return Row(row).SetLevel()->m_text->GetText(); }
    bool First(std::size_t row) const {
        const auto& mark = *Row(row).SetFirst();
        return mark.m_firstPlaceIndicator->ActiveSelf() && mark.m_firstPlaceFrame->ActiveSelf();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (std::size_t row = 0; row < tree->m_racerViews.size(); ++row) names.push_back(Name(row));
        return names;
    }
    std::vector<std::string> Levels() const {
        std::vector<std::string> levels;
        for (std::size_t row = 0; row < tree->m_racerViews.size(); ++row) levels.push_back(Level(row));
        return levels;
    }
    std::vector<bool> Firsts() const {
        std::vector<bool> firsts;
        for (std::size_t row = 0; row < tree->m_racerViews.size(); ++row) firsts.push_back(First(row));
        return firsts;
    }
    std::string TimerText() const { return tree->m_timerView->Set()->m_timeText->GetText(); }
    bool Logged(Engine::LogLevel level, const std::string& part) {
        for (const auto& entry : RaceWorld::log->Entries())
            if (entry.level == level && entry.message.find(part) != std::string::npos) return true;
        return false;
    }
};

} // namespace Client::Runtime::Testing
