/*
 * Lets tests run the real "Race" scene frame by frame and read back what it did: scene requests,
 * screen interactions, one-shot sounds, haptics and logged errors. Building the world loads the
 * audio scene and starts a stage, OpenRace then loads "Race" and hands its trees their
 * dependencies, and StartEntry sets the entry tree going. The order matters, since the scene
 * references are empty until OpenRace has run and the lane helpers read through them. Loads and
 * unloads asked of the shared loader end up in one list, so a test can check their order as well.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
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

// Asset-scene requests straight to the engine's scenes, each noted as "load <name>" or
// "unload <name>".
struct RecordedSceneRequests final : BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand {
    // Not owned, and null until the world's constructor points it at the runtime's scenes. Both
    // methods below use it unchecked, so it has to be set before the first request.
    Engine::SceneManager* scenes = nullptr;
    std::vector<std::string> requests;
    void Execute(std::string name) override {
        requests.push_back("load " + name);
        // The operation is not waited for: the note above marks the moment of asking, and the
        // scene arrives as later frames are stepped.
        scenes->LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    }
    void Unload(const std::string& name) {
        requests.push_back("unload " + name);
        scenes->UnloadSceneAsync(name);
    }
};
struct RecordedUnloads final : BehaviorTree::Engine::Assets::IUnloadSceneAsAssetCommand {
    // Shares the load recorder instead of keeping a list of its own, which is what puts unloads in
    // sequence with loads.
    explicit RecordedUnloads(std::shared_ptr<RecordedSceneRequests> into) : requests(std::move(into)) {}
    std::shared_ptr<RecordedSceneRequests> requests;
    void Execute(std::string name) override { requests->Unload(name); }
};

// "Race" built by RaceScene::Build next to the real "System_Audio", over RaceWorld's race
// with a started first-time stage (3 steps); the trees get the world's profile, provider,
// service and avatars and a scene loader whose table is `loaded` (bound in the application
// context, so every tree of the scene resolves them). The entry tree starts with the scene
// only when `entryStarts` is set before OpenRace.
struct RaceSceneWorld : Engine::Testing::EngineTest, RaceWorld {
    SeededRandom random{5};
    std::shared_ptr<RecordingScreenInteraction> interactions = std::make_shared<RecordingScreenInteraction>();
    std::shared_ptr<BehaviorTree::Engine::Assets::LoadedScenesState> loaded = std::make_shared<BehaviorTree::Engine::Assets::LoadedScenesState>();
    std::shared_ptr<RecordedSceneRequests> sceneRequests = std::make_shared<RecordedSceneRequests>();
    // Declared after `loaded` and `sceneRequests` because members are initialised in declaration
    // order and this initialiser copies both pointers.
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader = std::make_shared<BehaviorTree::Engine::Assets::AssetSceneLoader>(
        loaded, sceneRequests, std::make_shared<RecordedUnloads>(sceneRequests));
    Engine::Ref<PlayOneShotEffect> player;
    Engine::Ref<RaceScreenView> view;
    Engine::Ref<UpdateRacePositionsBehaviorTree> positions;
    Engine::Ref<RaceScreenBehaviorTree> screen;
    Engine::Ref<RaceEventTimerBehaviorTree> timer;
    Engine::Ref<RaceWinOverlayView> win;
    // Frames over the process clock, RaceWorld's (EngineTest's driver steps a clock nobody reads).
    Engine::FrameDriver frames{runtime, *RaceWorld::clock};

    RaceSceneWorld() {
        // The remote configuration is process-wide, so each world starts with a fresh one, and the
        // destructor installs another so that values set by one test do not reach the next.
        SolVendar::SDKCore::SetRemoteConfig(std::make_shared<SolVendar::RemoteConfig::RemoteConfig>());
        sceneRequests->scenes = &runtime.Scenes();
        runtime.ApplicationContext().BindInstance<Analytics::ISendScreenInteractionAnalyticsEventCommand>(interactions);
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        SystemAudioScene::Register(runtime.Scenes().Registry());
        // Wraps the real build so that the entry object is switched off as soon as the scene is
        // built. Tests can then wire the trees, or run one alone, before StartEntry switches it
        // on.
        runtime.Scenes().Registry().Register(RaceScene::Name, [](Engine::SceneBuildContext& context) {
            RaceScene::Build(context);
            for (const auto& root : context.GetScene().GetRootGameObjects())
                if (root->Name() == RaceScene::EntryObject) root->SetActive(false);
        });
        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<RaceConfigurationProvider>(provider);
        app.BindInstance<RaceService>(service);
        app.BindInstance<BehaviorTree::Engine::Assets::AssetSceneLoader>(loader);
        // Has to follow the registration above, which makes the name loadable, and precede the
        // search for the effect player, which lives in a loaded scene.
        Load(std::string(SystemAudioScene::Name));
        player = runtime.Scenes().FindObjectOfType<PlayOneShotEffect>();
        service->StartRaceStage();
        EventNames();
    }
    ~RaceSceneWorld() override { SolVendar::SDKCore::SetRemoteConfig(std::make_shared<SolVendar::RemoteConfig::RemoteConfig>()); }

    // Allows up to 10 frames for the load, then steps one more once it is done. A failed assertion
    // returns from this method only, so a caller carries on and needs its own check, as OpenRace
    // has.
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
        // Stops here if a reference is missing, since the assignments below go straight through
        // them.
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
            // A cast to a reference throws std::bad_cast when a lane holds another kind of tree,
            // so a wrongly built lane shows up here and not as a null later.
            auto& fill = dynamic_cast<UpdateRacerViewBehaviorTree&>(lane->UpdateRacerViewBehaviorTree().Value());
            fill.m_playerProfile = profile;
            fill.m_avatarsCollection = avatars;
        }
    }

    // Starts the scene's entry tree (its start runner runs on the next frame) and steps a frame.
    void StartEntry() {
        for (const auto& root : runtime.Scenes().GetSceneByName(RaceScene::Name).GetRootGameObjects())
            if (root->Name() == RaceScene::EntryObject) root->SetActive(true);
        frames.Step(1);
    }
    // The object of the race scene named `name`, searched depth first (inactive ones too).
    Engine::GameObject* Find(const std::string& name) {
        // A std::function because the lambda calls itself by name. A parent is tested before its
        // children, so when several lanes hold an object of the same name, the first in hierarchy
        // order is returned.
        const std::function<Engine::GameObject*(Engine::Transform&)> in = [&](Engine::Transform& at) -> Engine::GameObject* {
            if (at.GetGameObject().Name() == name) return &at.GetGameObject();
            for (int i = 0; i < at.ChildCount(); ++i)
                if (Engine::GameObject* found = in(at.GetChild(i))) return found;
            return nullptr;
        };
        for (const auto& root : runtime.Scenes().GetSceneByName(RaceScene::Name).GetRootGameObjects())
            if (Engine::GameObject* found = in(root->GetTransform())) return found;
        return nullptr;
    }
    bool Shown(const std::string& name) {
        Engine::GameObject* object = Find(name);
        // An object that is active itself but sits under an inactive parent counts as not shown.
        // Being covered by another screen makes no difference here.
        return object && object->ActiveInHierarchy();
    }
    // Clicks the button on `name` and steps a frame.
    void Press(const std::string& name) {
        Engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        // Invokes the handler directly, with no hit test, so a covered button responds too. The
        // named object must carry the Button itself, not on a child.
        object->GetComponent<Engine::Button>()->onClick.Invoke();
        frames.Step(1);
    }
    Haptic::LinuxHapticsPlugin& Haptics() {
        auto* plugin = dynamic_cast<Haptic::LinuxHapticsPlugin*>(Haptic::HapticService::Instance()->m_plugin.get());
        // Throws because the method returns a reference, which cannot be null, and gtest's fatal
        // assertions work only in functions returning void.
        if (!plugin) throw std::runtime_error("the haptics plug-in is not the recording one");
        return *plugin;
    }
    bool Logged(const std::string& part) {
        for (const std::string& line : Errors())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Interactions() {
        std::vector<std::string> elements;
        for (const auto& sent : interactions->sent) elements.push_back(sent.ScreenName + "/" + sent.ScreenElement);
        // Emptied on each call, so a test gets just the interactions sent since it last asked.
        interactions->sent.clear();
        return elements;
    }

    // Ticks `tree` from its start, a frame between ticks, until it ends (at most `limit` frames).
    BehaviorTree::NodeStatus Run(const BehaviorTree::NodePtr& tree, int limit = 2000, const std::function<void(int)>& onFrame = {}) {
        // The first tick comes before any frame: a tree ending on its third tick takes two frames,
        // with `onFrame` given 0 and 1. At the limit OnEnd still runs and Running is returned, so
        // callers should check the status.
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

    // The key is used directly as an index into the view's lanes, so it must lie between 0 and the
    // lane count minus one.
    RacerView& Lane(int key) { return view->Racers()[static_cast<std::size_t>(key)].Value(); }
    float CarY(int key) { return Lane(key).CarObject()->GetTransform().Position().y; }
    float StartY() { return view->TrackStart()->Position().y; }
    float EndY() { return view->TrackEnd()->Position().y; }
    // The effect channel's one-shots since the last call.
    std::vector<std::string> Shots() {
        std::vector<std::string> shots;
        // Keeps calls that begin with "PlayOneShot " and cuts off those 12 characters, leaving the
        // rest of the entry.
        for (const std::string& call : player->m_audioSourceEffect->Calls())
            if (call.rfind("PlayOneShot ", 0) == 0) shots.push_back(call.substr(12));
        const std::size_t seen = m_shotsSeen;
        m_shotsSeen = shots.size();
        // With 3 shots seen before and 5 now, this returns the last two. The min keeps the start
        // inside the list if it has become shorter, which gives an empty result.
        return {shots.begin() + static_cast<long>(std::min(seen, shots.size())), shots.end()};
    }
    std::vector<std::string> TrackErrors() {
        std::vector<std::string> lines;
        for (const std::string& line : Errors())
            if (line.rfind("Race track", 0) == 0) lines.push_back(line);
        return lines;
    }

private:
    // Counts one-shots only, so other calls recorded on the audio source do not shift it.
    std::size_t m_shotsSeen = 0;
};

} // namespace Client::Runtime::Testing
