/*
 * Builds the whole game-field scene inside one scene-builder callback. It picks the parent
 * context, settles the level, collects services from that context, then builds the board, the play
 * over the board, and the remaining parts over both, before handing the installers to the scene's
 * context. The level comes from the caller's options or from the chooser, and either way ends in
 * an installer that binds it. Services that the context lacks get a fallback or stay null. The
 * order matters, since each build step reads what the one before it made. A failed level choice
 * ends the callback early.
 */
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"

#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/WorkerPool.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundView.h"
#include "game/Sources/Runtime/Configuration/BankStackInjectionsConfiguration.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/StackGenerationConfiguration.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Configuration/LevelConfigurationInstaller.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/PlayTimerBehaviorTree.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"

namespace Client::Runtime::GameFieldScene {
namespace {

// A level played outside a player's game has no network.
class NoConnection final : public ICheckInternetConnectionCommand {
public:
    Engine::Task<bool> Execute(Engine::CancellationToken) override { return Engine::Task<bool>::FromResult(false); }
};

// The level a caller gave, bound as the level installer binds a chosen one; with a player
// of the scene's own (a tool's, the context has none) that player too, and the connection
// check when the context has none.
class GivenLevelInstaller final : public Engine::IInstaller {
public:
    // The player may be null: Build passes one only when the parent context has no profile.
    GivenLevelInstaller(std::shared_ptr<const LevelConfiguration> level,
                        std::shared_ptr<const InvisibleHandConfiguration> tuning, std::shared_ptr<PlayerProfile> player)
        : m_level(std::move(level)), m_tuning(std::move(tuning)), m_player(std::move(player)) {}
    void InstallBindings(Engine::DiContainer& container) override {
        // The cast is there because the container binds the non-const type. It shares the caller's
        // object, so a write through the binding would reach the caller's level and services.Level
        // as well.
        container.Bind<LevelConfiguration>().FromInstance(std::const_pointer_cast<LevelConfiguration>(m_level));
        // Null when the caller gave no hand context, or one without a configuration; this
        // installer then binds no tuning.
        if (m_tuning)
            container.Bind<InvisibleHandConfiguration>().FromInstance(
                std::const_pointer_cast<InvisibleHandConfiguration>(m_tuning));
        if (m_player)
            container.Bind<PlayerProfile>().FromInstance(m_player);
        // Asking the container first keeps a connection check that is already bound in use; the
        // stub, which answers false, only fills a gap. The lost-connection state follows the same
        // rule.
        if (!container.HasBinding<ICheckInternetConnectionCommand>())
            container.Bind<ICheckInternetConnectionCommand>().FromInstance(std::make_shared<NoConnection>());
        if (!container.HasBinding<ConnectionLostState>())
            container.Bind<ConnectionLostState>().AsSingle();
    }

private:
    std::shared_ptr<const LevelConfiguration> m_level;
    std::shared_ptr<const InvisibleHandConfiguration> m_tuning;
    std::shared_ptr<PlayerProfile> m_player;
};

// What a level played outside a player's game does with the player's files and the level's
// end analytics (the win's, the focus handler's): nothing.
class NoPlayerFiles final : public ILevelFileCommands,
                            public IProfileSaveCommand,
                            public ILoadGameSaveCommand,
                            public Commands::ICommand<>,
                            public ILevelEndAnalytics {
public:
    // The class holds no state, so the single instance made by LeavePlayerFilesAlone can fill the
    // slots of several trees at once.
    void SendGameEnd(LevelEndReason) override {}
    void SendGameStart(LevelPlayStatus, const std::string&) override {}
    void SaveLevel() override {}
    void DeleteLevel() override {}
    void SaveProfile() override {}
    // Null means that there is no saved level to go on from.
    std::shared_ptr<const SavedLevelConfiguration> Execute(LevelConfiguration) override { return nullptr; }
    void Execute() override {}
};

// Replaces the commands on trees that are already built, so it has to run after both
// GameFieldPlay::Build and GameFieldSceneParts::Build: the quit handler and the level save come
// from the latter. Dress runs later still, so a tool can put its own recorder in any of these
// slots.
void LeavePlayerFilesAlone(GameFieldPlay& play, GameFieldSceneParts& parts) {
    auto none = std::make_shared<NoPlayerFiles>();
    LevelStartupBehaviorTree& startup = *play.Startup;
    startup.m_loadGameSaveCommand = none;
    startup.m_savePlayerProfileCommand = none;
    startup.m_deleteLevelSaveCommand = none;
    play.WinCheck->m_levelFileCommands = none;
    play.WinCheck->m_savePlayerProfileCommand = none;
    play.WinCheck->m_analytics = none;
    play.LossCheck->m_levelFileCommands = none;
    play.LossCheck->m_savePlayerProfileCommand = none;
    // The only slot checked first; the other trees are dereferenced directly and must exist by
    // now.
    if (parts.QuitHandler) parts.QuitHandler->m_analytics = none;
    parts.LevelSave->m_saveGameStateCommand = none;
}

// The context the scene's will have as parent: the dispatcher's while it is loaded, else the
// application's.
Engine::DiContainer& ParentContext(bool dispatcher) {
    // Asked for the dispatcher while its scene is not loaded, or is loaded without a container,
    // this falls through to the application's context instead of failing.
    if (dispatcher) {
        const Engine::Scene scene = Engine::SceneManager::Current().GetSceneByName(ActivityScenes::DispatcherScene);
        if (scene.IsLoaded() && scene.Container())
            return *scene.Container();
    }
    return Engine::Runtime::Current().ApplicationContext();
}

// The hand context over the chosen tuning and the context's hand records.
std::shared_ptr<InvisibleHandContext> HandContextFor(std::shared_ptr<const LevelConfiguration> level,
                                                     std::shared_ptr<const InvisibleHandConfiguration> tuning,
                                                     Engine::DiContainer& parent) {
    auto context = std::make_shared<InvisibleHandContext>();
    context->Level = std::move(level);
    context->Configuration = std::move(tuning);
    // Both providers stay null when the parent has no binding for them.
    context->StackGeneration = parent.TryResolve<IConfigurationProvider<StackGenerationConfiguration>>();
    context->BankStackInjections = parent.TryResolve<IConfigurationProvider<BankStackInjectionsConfiguration>>();
    return context;
}

// Where the scene's rockets fly: the caller's targets, else the game's provider (the
// downloaded configuration, else the built-in one), else the built-in configuration.
std::shared_ptr<IConfigurationProvider<GameplayMechanicsConfiguration>> PepperTargetsFor(const Options& options,
                                                                                       Engine::DiContainer& parent) {
    // The caller's table is wrapped in a fixed provider so that the play reads its targets through
    // one interface, whichever source wins.
    if (options.PepperTargets)
        return std::make_shared<FixedConfigurationProvider<GameplayMechanicsConfiguration>>(options.PepperTargets);
    if (auto provider = parent.TryResolve<GameplayMechanicsConfigurationProvider>()) return provider;
    return std::make_shared<GameplayMechanicsConfigurationProvider>();
}

void Build(Engine::SceneBuildContext& context, const Options& options) {
    // The same option sets the context's parent here and the container read below. The two must
    // agree, or the services wired by hand would come from another context than the injected ones.
    if (options.UseDispatcherContext)
        ActivityScenes::UseDispatcherContext(context);
    Engine::DiContainer& parent = ParentContext(options.UseDispatcherContext);
    Engine::GameObject& rootObject = context.CreateGameObject("GameFieldScene");
    // Added before anything can fail, so the root component is there even when no level is found;
    // its fields are filled as the steps below finish.
    auto& root = rootObject.AddComponent<GameFieldSceneRoot>();

    std::shared_ptr<Engine::IInstaller> levelInstaller;
    GameFieldPlay::Services services;
    // With a given level the hand context is taken as it is, null included; nothing is chosen and
    // no hand records are read from the parent here.
    if (options.Level) {
        services.Level = options.Level;
        services.HandContext = options.HandContext;
        std::shared_ptr<PlayerProfile> player;
        // Made only when the parent has no profile, so a real player's is not shadowed. The
        // installer binds the same object that goes into services.Profile, so injected and
        // hand-wired code see one player.
        if (!parent.TryResolve<PlayerProfile>())
            player = std::make_shared<PlayerProfile>("Player"); // a tool's, never saved
        levelInstaller = std::make_shared<GivenLevelInstaller>(
            options.Level, options.HandContext ? options.HandContext->Configuration : nullptr, player);
        // Null here when the parent has a profile; the lookup further down then fills it.
        services.Profile = player;
    } else {
        auto chooser = std::make_shared<LevelConfigurationInstaller>();
        try {
            // Choosing happens now, not when the installers run, because the board and the play
            // below need the level while they are built. The chooser then serves as the installer
            // for that same choice.
            const LevelConfigurationInstaller::Choice& choice = chooser->Choose(parent);
            services.Level = choice.Level;
            services.HandContext = HandContextFor(choice.Level, choice.Tuning, parent);
        } catch (const std::exception& error) {
            Engine::Log::Error("The game field has no level to play: {}", error.what());
            // Board, Play and Parts stay at their defaults and no installer is added, but the
            // error does not leave the builder.
            return;
        }
        levelInstaller = chooser;
    }
    services.Configuration = options.Configuration;
    // The caller's configuration wins. Without one and without a provider in the parent it stays
    // null, and the trees get that null.
    if (!services.Configuration)
        if (const auto provider = parent.TryResolve<GameConfigurationProvider>())
            services.Configuration = provider->Configuration();
    services.Quests = parent.TryResolve<IWeeklyQuestsObserver>();
    if (!services.Profile)
        services.Profile = parent.TryResolve<PlayerProfile>();
    services.GameMode = parent.TryResolve<GameModeState>();
    services.Used = std::make_shared<UsedPowerups>(); // the scene's own, shadowing the application's
    // A context without the effect leaves Sounds empty.
    if (const auto player = parent.TryResolve<PlayOneShotEffect>())
        services.Sounds = Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>>(player.get());
    services.Haptics = parent.TryResolve<Haptic::PlayOneShotHaptic>();
    services.HapticsTable = parent.TryResolve<HapticsConfigurationProvider>();
    services.PepperTargets = PepperTargetsFor(options, parent);
    if (options.SolveOnWorkers) services.SolveWorkers = Engine::WorkerPool::Compute();

    // The board comes first because the play is built over it and the parts over both.
    root.Board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()),
                                       parent.TryResolve<ICurrentActivityState>());
    root.Play = GameFieldPlay::Build(root.Board, services);
    GameFieldPlay& play = *root.Play;
    // The cells come from the scene's factory, injected with the scene's bindings.
    root.Board.initializeGameField->m_cellsFactory = nullptr;
    // Cleared together with the factory, after both builds, so that neither of them can fill it
    // again.
    root.Board.initializeGameField->m_spawnChipsCommand = nullptr;

    // These are the inputs for the parts; the finished parts are root.Parts.
    GameFieldSceneParts::Services parts;
    parts.Profile = services.Profile;
    // Without the application's provider (a tool) the built-in configuration serves the boosters.
    parts.Configuration = parent.TryResolve<GameConfigurationProvider>();
    // From here the provider is never null, unlike parts.Game below, which repeats
    // services.Configuration and may be.
    if (!parts.Configuration)
        parts.Configuration = std::make_shared<GameConfigurationProvider>();
    parts.Game = services.Configuration;
    parts.GameMode = services.GameMode;
    parts.Shop = parent.TryResolve<ShopActiveState>();
    // The play and the booster bar get the same object, so a powerup marked as used on one side is
    // seen on the other.
    parts.Used = services.Used;
    parts.Sender = parent.TryResolve<Analytics::SendGenericAnalyticsEventCommand>();
    // Left empty without a background; BuildAppearance then skips the fades and keeps its camera
    // off.
    if (const auto background = parent.TryResolve<BackgroundView>())
        parts.Background = Engine::Ref<BackgroundView>(background.get());
    root.Parts = GameFieldSceneParts::Build(play, root.Board, parts);

    if (!options.PlayerFiles)
        LeavePlayerFilesAlone(play, root.Parts);

    // Build only links the start-up tree to its runner; the tree does not run while the scene is
    // being put together.
    auto& runner = play.Startup->GetGameObject().AddComponent<BehaviorTree::Engine::StartRunner>();
    runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(play.Startup.Get());
    runner.m_runInstruction = play.StartupInstruction;
    root.StartupRunner = runner;
    // Counts the minutes played, from the level's appearance to the scene's end.
    StartedTree<PlayTimerBehaviorTree>(context.CreateGameObject("PlayTimer"));

    // The installer is part of the board and was made before the play, so the play and its slots
    // have to be set on it before it is added to the context below.
    GameFieldInstaller& installer = *root.Board.installer;
    installer.m_play = root.Play;
    installer.m_bankSlots = play.Slots;
    // Last of the wiring, so what the caller sets here wins over everything above, the file stubs
    // included.
    if (options.Dress)
        options.Dress(root);
    // Keep this order: the level's bindings come first, then the field's own, then the game-over
    // popup's.
    context.AddInstaller(levelInstaller);
    context.AddInstaller(installer);
    context.AddInstaller(*root.Parts.GameOver.Installer);
}

} // namespace

// The options live in the returned function and are only read, so each scene built by one builder
// starts from the same settings and shares the caller's level and hand context objects.
Engine::SceneBuilder Builder(Options options) {
    return [options = std::move(options)](Engine::SceneBuildContext& context) { Build(context, options); };
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Builder()); }

} // namespace Client::Runtime::GameFieldScene
