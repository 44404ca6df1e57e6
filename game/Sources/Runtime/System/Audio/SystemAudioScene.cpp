/*
 * Assembles the audio scene in code. One mixer is created first and shared by the player's channel
 * sources and the tree that applies the settings, so both work on the same groups. The player is
 * then wired into the background-music tree and the audio installer, and the installers are handed
 * to the context last, to publish their bindings application-wide rather than for this scene
 * alone.
 */
#include "game/Sources/Runtime/System/Audio/SystemAudioScene.h"

#include "engine/App/Runtime.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Audio/ApplyAudioSettingsBehaviorTree.h"
#include "game/Sources/Runtime/System/Audio/AudioInstaller.h"
#include "game/Sources/Runtime/System/Audio/AudioSettingsChangedRunner.h"
#include "game/Sources/Runtime/System/Audio/GeneratedClips.h"
#include "game/Sources/Runtime/System/Audio/PlayBackgroundMusicBehaviorTree.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/HapticInstaller.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/behaviortree-engine/Runners/Scenes/SceneRunners.h"

namespace Client::Runtime::SystemAudioScene {

namespace {

// Runs the scene's application-wide installers on the application context.
class ApplicationInstallers final : public ::Engine::IInstaller {
public:
    std::shared_ptr<AudioInstaller> audio = std::make_shared<AudioInstaller>();
    Haptic::HapticInstaller haptic;

    // The container passed in goes unused: both installers are handed to the runtime instead,
    // which runs them on the application context.
    void InstallBindings(::Engine::DiContainer&) override {
        ::Engine::Runtime& runtime = ::Engine::Runtime::Current();
        runtime.InstallApplication(*audio);
        runtime.InstallApplication(haptic);
    }
};

::Engine::AudioSource& Channel(::Engine::SceneBuildContext& context, ::Engine::GameObject& player, const char* name,
                               const std::shared_ptr<::Engine::AudioMixer>& mixer) {
    ::Engine::GameObject& object = context.CreateGameObject(name, &player.GetTransform());
    ::Engine::AudioSource& source = object.AddComponent<::Engine::AudioSource>();
    // Keeps a channel silent until something starts it, instead of letting it sound as soon as its
    // object awakes.
    source.SetPlayOnAwake(false);
    // The object's name doubles as the group's search key, so it must match a name added in
    // CreateMixer. With no match the source gets a null group and no error is raised here.
    auto groups = mixer->FindMatchingGroups(name);
    source.SetOutputAudioMixerGroup(groups.empty() ? nullptr : groups.front());
    return source;
}

} // namespace

// Group names and parameter names are separate strings: the group "Effect" answers to
// "EffectsVolume", with an extra s. Channel looks groups up by the former, while the latter names
// the volume parameter.
std::shared_ptr<::Engine::AudioMixer> CreateMixer() {
    auto mixer = std::make_shared<::Engine::AudioMixer>("GameAudioMixer");
    mixer->AddGroup("Music", std::string(MusicVolume));
    mixer->AddGroup("Effect", std::string(EffectsVolume));
    mixer->AddGroup("LobbyAmbient", std::string(LobbyAmbientVolume));
    mixer->AddGroup("RaceAmbient", std::string(RaceAmbientVolume));
    mixer->AddGroup("StreakAmbient", std::string(StreakAmbientVolume));
    return mixer;
}

void Build(::Engine::SceneBuildContext& context) {
    const std::shared_ptr<::Engine::AudioMixer> mixer = CreateMixer();

    ::Engine::GameObject& playerObject = context.CreateGameObject("PlayOneShotEffect");
    PlayOneShotEffect& player = playerObject.AddComponent<PlayOneShotEffect>();
    player.m_audioSourceMusic = Channel(context, playerObject, "Music", mixer);
    player.m_audioSourceEffect = Channel(context, playerObject, "Effect", mixer);
    player.m_audioSourceLobbyAmbient = Channel(context, playerObject, "LobbyAmbient", mixer);
    player.m_audioSourceRaceAmbient = Channel(context, playerObject, "RaceAmbient", mixer);
    player.m_audioSourceStreakAmbient = Channel(context, playerObject, "StreakAmbient", mixer);
    std::vector<PlayOneShotEffect::Sound> sounds;
    // Walks the enum itself, so an id added to it gets an entry here without an edit;
    // GeneratedClips has to supply both its channel and its clip.
    for (PlayOneShotEffect::SoundEffect sfx : ::Engine::Enum::Members<PlayOneShotEffect::SoundEffect>())
        sounds.emplace_back(sfx, GeneratedClips::ChannelOf(sfx), GeneratedClips::Make(sfx));
    player.SetSounds(std::move(sounds));

    ::Engine::GameObject& settingsObject = context.CreateGameObject("AudioSettings");
    auto& apply = settingsObject.AddComponent<ApplyAudioSettingsBehaviorTree>();
    apply.m_audioMixer = mixer;
    // One instruction object serves both runners below, so the run at start and the runs after a
    // change go through the same tree and the same instruction.
    auto& applyInstruction = settingsObject.AddComponent<::BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    auto& atStart = settingsObject.AddComponent<::BehaviorTree::Engine::StartRunner>();
    atStart.m_tree = apply;
    atStart.m_runInstruction = applyInstruction;
    auto& onChange = settingsObject.AddComponent<AudioSettingsChangedRunner>();
    onChange.m_tree = apply;
    onChange.m_runInstruction = applyInstruction;

    ::Engine::GameObject& hapticObject = context.CreateGameObject("HapticService");
    auto& library = hapticObject.AddComponent<Haptic::DefaultHapticClipsLibrary>();
    library.m_clips = Haptic::DefaultHapticClipsLibrary::BuiltInClips();
    auto& service = hapticObject.AddComponent<Haptic::HapticService>();
    service.m_hapticClipsLibrary = library;

    ::Engine::GameObject& musicObject = context.CreateGameObject("BackgroundMusic");
    auto& music = musicObject.AddComponent<PlayBackgroundMusicBehaviorTree>();
    // This is the same player that the audio installer receives further down, so the music tree
    // and the application's bindings refer to one object.
    music.m_playOneShotEffect = player;
    auto& musicInstruction = musicObject.AddComponent<::BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    auto& onActive = musicObject.AddComponent<::BehaviorTree::Engine::SceneActiveRunner>();
    onActive.m_tree = music;
    onActive.m_runInstruction = musicInstruction;
    onActive.m_stopOnRepeat = true;

    auto installers = std::make_shared<ApplicationInstallers>();
    // Set before the installer is added to the context, so the player reference is already in
    // place whenever the bindings run.
    installers->audio->m_playOneShotEffect = player;
    context.AddInstaller(installers);
}

void Register(::Engine::SceneRegistry& registry) { registry.Register(std::string(Name), Build); }

} // namespace Client::Runtime::SystemAudioScene
