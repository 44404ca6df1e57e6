#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceLobbyButton.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/State/ShowLobbyRaceUpdateState.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"

namespace Client::Runtime::Testing {

// The real race button (RaceLobbyButton::Build) on a canvas of a "Lobby" scene, over
// RaceWorld's race and analytics (an event "77" of a day, stages of 3 steps over an hour).
// Set the race up first, then Start: the button's tree starts with its services set. Frames
// are a second long, on RaceWorld's clock.
struct RaceLobbyButtonFixture : Engine::Testing::EngineTest, RaceWorld {
    SeededRandom random{7};
    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    Engine::GameObject* canvas = nullptr;
    std::shared_ptr<ShowLobbyRaceUpdateState> update = std::make_shared<ShowLobbyRaceUpdateState>();
    RaceLobbyButton::Parts parts;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> entry; // the lobby entry's run
    Engine::FrameDriver frames{runtime, *RaceWorld::clock};

    RaceLobbyButtonFixture() {
        runtime.Scenes().SetActiveScene(scene);
        canvas = &Look::Canvas("LobbyFeaturesCanvas", nullptr, 5);
        canvas->SetActive(false);
        parts = RaceLobbyButton::Build("RaceButton", canvas->GetTransform(), {0.5f, 0.5f}, RaceLobbyButton::Size);
        parts.tree->m_playerProfile = profile;
        parts.tree->m_raceConfigurationProvider = provider;
        parts.tree->m_sendEventStartAnalyticsEventCommand = std::make_shared<Analytics::SendEventStartAnalyticsEventCommand>(sender, profile);
        parts.levelUp->m_showLobbyRaceUpdateState = update;
        entry = Engine::GameObject::Create("Entry").AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    }

    void Start() {
        canvas->SetActive(true);
        Seconds(1);
    }
    void Seconds(int count) { frames.Step(count, std::chrono::seconds(1)); }

    const RaceLobbyButtonView& View() { return *parts.view; }
    static bool On(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
    static int Lit(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
        int lit = -1;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (On(objects[i])) lit = lit == -1 ? static_cast<int>(i) : -2; // -2: more than one
        return lit;
    }
    bool TimerShown() { return On(View().TimerView()->m_show->m_content.front()); }
    std::string TimerText() { return View().TimerView()->m_set->m_timeText->GetText(); }

    // What the button shows, as words in a fixed order: "hidden", or the captions ("join",
    // "claim", "ended"), "timer", "medal<place>", "chest<place>", "badge", "racer".
    std::string Shows() {
        if (!parts.button->ActiveInHierarchy()) return "hidden";
        const RaceLobbyButtonView& v = View();
        std::string shown;
        const auto add = [&shown](const std::string& word) { shown += (shown.empty() ? "" : " ") + word; };
        if (On(v.StartEventText())) add("join");
        if (On(v.ClaimText())) add("claim");
        if (On(v.EndedText())) add("ended");
        if (TimerShown()) add("timer");
        if (const int medal = Lit(v.Medals()); medal != -1) add("medal" + std::to_string(medal + 1));
        if (const int chest = Lit(v.Chests()); chest != -1) add("chest" + std::to_string(chest + 1));
        if (On(v.NotificationIcon())) add("badge");
        if (On(v.RacerIcon())) add("racer");
        return shown;
    }

    // One step for racer `key`, places updated (also for a finished stage).
    void Step(int key, int steps = 1) {
        for (int i = 0; i < steps; ++i) service->IncrementRacerPosition(key);
        service->UpdatePlaces();
    }
    std::vector<std::string> Warnings() {
        std::vector<std::string> lines;
        for (const auto& logged : RaceWorld::log->Entries())
            if (logged.level == Engine::LogLevel::Warning) lines.push_back(logged.message);
        return lines;
    }
    bool FlagShown() {
        for (int i = 0; i < parts.button->GetTransform().ChildCount(); ++i) {
            Engine::GameObject& child = parts.button->GetTransform().GetChild(i).GetGameObject();
            if (child.Name() == "Flag") return child.ActiveInHierarchy();
        }
        return false;
    }
    // The entry's run of the level-up, stepped (frames of 1/60 s) until it ends; `onFrame`
    // sees every frame.
    BehaviorTree::NodeStatus RunLevelUp(const std::function<void()>& onFrame = {}) {
        entry->Run(parts.entryLevelUp->Execute());
        for (int i = 0; i < 600 && entry->Status() == BehaviorTree::NodeStatus::Running; ++i) {
            if (onFrame) onFrame();
            frames.Step(1);
        }
        return entry->Status();
    }
};

} // namespace Client::Runtime::Testing
