#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceEventTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/UpdateRacePositionsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/UpdateRacerViewBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceWinOverlayView.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Audio/SystemAudioScene.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "game/Sources/Runtime/System/Haptic/IHapticsPlugin.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"
#include "tests/game/Sources/Runtime/System/Audio/AudioTest.h"

namespace Client::Runtime::Testing {

// "Race" built by RaceScene::Build next to the real "System_Audio", over RaceWorld's race
// with a started first-time stage (3 steps); the trees get the world's profile, provider,
// service and avatars and a scene loader whose table is `loaded`.
struct RaceSceneWorld : Engine::Testing::EngineTest, RaceWorld {
    SeededRandom random{5};
    std::shared_ptr<RecordingScreenInteraction> interactions = std::make_shared<RecordingScreenInteraction>();
    std::shared_ptr<BehaviorTree::Engine::Assets::LoadedScenesState> loaded = std::make_shared<BehaviorTree::Engine::Assets::LoadedScenesState>();
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader =
        std::make_shared<BehaviorTree::Engine::Assets::AssetSceneLoader>(loaded, nullptr, nullptr);
    Engine::Ref<PlayOneShotEffect> player;
    Engine::Ref<RaceScreenView> view;
    Engine::Ref<UpdateRacePositionsBehaviorTree> positions;
    Engine::Ref<RaceScreenBehaviorTree> screen;
    Engine::Ref<RaceEventTimerBehaviorTree> timer;
    Engine::Ref<RaceWinOverlayView> win;
    // Frames over the process clock, RaceWorld's (EngineTest's driver steps a clock nobody reads).
    Engine::FrameDriver frames{runtime, *RaceWorld::clock};

    RaceSceneWorld() {
        SolVendar::SDKCore::SetRemoteConfig(std::make_shared<SolVendar::RemoteConfig::RemoteConfig>());
        runtime.ApplicationContext().BindInstance<Analytics::ISendScreenInteractionAnalyticsEventCommand>(interactions);
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        SystemAudioScene::Register(runtime.Scenes().Registry());
        runtime.Scenes().Registry().Register(RaceScene::Name, RaceScene::Build);
        Load(std::string(SystemAudioScene::Name));
        player = runtime.Scenes().FindObjectOfType<PlayOneShotEffect>();
        service->StartRaceStage();
        EventNames();
    }
    ~RaceSceneWorld() override { SolVendar::SDKCore::SetRemoteConfig(std::make_shared<SolVendar::RemoteConfig::RemoteConfig>()); }

    void Load(const std::string& name) {
        auto load = runtime.Scenes().LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !load->IsDone(); ++i) frames.Step(1);
        ASSERT_TRUE(load->IsDone()) << name;
        frames.Step(1);
    }
    // Opens "Race" and wires its trees.
    void OpenRace() {
        Load(RaceScene::Name);
        view = runtime.Scenes().FindObjectOfType<RaceScreenView>();
        positions = runtime.Scenes().FindObjectOfType<UpdateRacePositionsBehaviorTree>();
        screen = runtime.Scenes().FindObjectOfType<RaceScreenBehaviorTree>();
        timer = runtime.Scenes().FindObjectOfType<RaceEventTimerBehaviorTree>();
        win = runtime.Scenes().FindObjectOfType<RaceWinOverlayView>(true);
        ASSERT_TRUE(view && positions && screen && timer && win);
        positions->m_playerProfile = profile;
        positions->m_raceConfigurationProvider = provider;
        positions->m_playOneShotEffect = player;
        positions->m_sceneLoader = loader;
        screen->m_playerProfile = profile;
        screen->m_raceConfigurationProvider = provider;
        screen->m_playOneShotEffect = player;
        screen->m_raceService = service;
        timer->m_playerProfile = profile;
        timer->m_raceConfigurationProvider = provider;
        for (const auto& lane : view->Racers()) {
            auto& fill = dynamic_cast<UpdateRacerViewBehaviorTree&>(lane->UpdateRacerViewBehaviorTree().Value());
            fill.m_playerProfile = profile;
            fill.m_avatarsCollection = avatars;
        }
    }

    // Ticks `tree` from its start, a frame between ticks, until it ends (at most `limit` frames).
    BehaviorTree::NodeStatus Run(const BehaviorTree::NodePtr& tree, int limit = 2000, const std::function<void(int)>& onFrame = {}) {
        tree->OnStart();
        BehaviorTree::NodeStatus status = tree->Execute();
        for (int frame = 0; frame < limit && status == BehaviorTree::NodeStatus::Running; ++frame) {
            if (onFrame) onFrame(frame);
            frames.Step(1);
            status = tree->Execute();
        }
        tree->OnEnd();
        return status;
    }

    RacerView& Lane(int key) { return view->Racers()[static_cast<std::size_t>(key)].Value(); }
    float CarY(int key) { return Lane(key).CarObject()->GetTransform().Position().y; }
    float StartY() { return view->TrackStart()->Position().y; }
    float EndY() { return view->TrackEnd()->Position().y; }
    // The effect channel's one-shots since the last call.
    std::vector<std::string> Shots() {
        std::vector<std::string> shots;
        for (const std::string& call : player->m_audioSourceEffect->Calls())
            if (call.rfind("PlayOneShot ", 0) == 0) shots.push_back(call.substr(12));
        const std::size_t seen = m_shotsSeen;
        m_shotsSeen = shots.size();
        return {shots.begin() + static_cast<long>(std::min(seen, shots.size())), shots.end()};
    }
    std::vector<std::string> TrackErrors() {
        std::vector<std::string> lines;
        for (const std::string& line : Errors())
            if (line.rfind("Race track", 0) == 0) lines.push_back(line);
        return lines;
    }

private:
    std::size_t m_shotsSeen = 0;
};

} // namespace Client::Runtime::Testing
