#pragma once

#include <functional>
#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldSceneParts.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime {

// The root of the game-field scene: its board and its play, for the scene's tools and tests
// (FindObjectOfType<GameFieldSceneRoot>()).
class GameFieldSceneRoot final : public Engine::Behaviour {
public:
    GameFieldBoard Board;
    std::shared_ptr<GameFieldPlay> Play;
    GameFieldSceneParts Parts; // the heads-up display, popups, booster bar and level-end trees
    Engine::Ref<BehaviorTree::Engine::StartRunner> StartupRunner; // runs the start-up once, at Start
};

// The game-field scene "Activity_Main", built by code.
// - Its context's parent is the "ActivityDispatcher" scene's; the level is chosen while the
//   scene is built, over that context, by the level installer (LevelConfigurationInstaller),
//   which then binds it with its hand tuning; GameFieldInstaller comes second and binds the
//   play's own state objects, hand context and hand generator (one object per type).
// - The board and the play (GameFieldPlay) with every tree and runner, and the rest of the
//   scene (GameFieldSceneParts); the start-up tree on a start runner, so the level starts
//   once the scene's components have started.
// - The rockets' targets from the game's gameplay-mechanics configuration (Options); the
//   run's background (BackgroundView bound on the application context by the "Background"
//   scene) for the start-up, the next-level and exit trees; a scene without one (a tool's)
//   plays the same start-up without the background's effects.
// - A level that can't be chosen is logged; the scene then holds only its root.
namespace GameFieldScene {

inline constexpr const char* Name = "Activity_Main";

struct Options {
    // A level given by the caller (tools) with its game configuration and hand context; none:
    // chosen by the level installer, the configuration and hand records from the context.
    std::shared_ptr<const LevelConfiguration> Level;
    std::shared_ptr<const GameConfiguration> Configuration;
    std::shared_ptr<InvisibleHandContext> HandContext;
    // Where pepper-bomb rockets fly (a tool's own targets); none: the context's
    // GameplayMechanicsConfigurationProvider (the downloaded configuration, else the built-in
    // one), or the built-in configuration when the context has no provider.
    std::shared_ptr<const GameplayMechanicsConfiguration> PepperTargets;
    // False: the application's context is the parent (a tool without the dispatcher).
    bool UseDispatcherContext = true;
    // False: no saved level is read, the level file and the profile are neither written nor
    // deleted, the win sends no Game_End and a focus change no Game_End or Game_Start (tools
    // playing a level outside a player's game).
    bool PlayerFiles = true;
    // True: the turn's merge search runs on the runtime's compute pool
    // (Engine::WorkerPool::Compute()) and frames go on while it runs; false: on the main
    // thread inside the turn's tick (tools that need each result in the frame of the drop).
    bool SolveOnWorkers = true;
    // Called once the board and play are built, before the installers run: the caller's
    // last settings (recorders, a score table, sounds).
    std::function<void(GameFieldSceneRoot&)> Dress;

    // A tool's level outside a player's game: the level given with its configuration and hand
    // context, the application's context as parent, no player files, the search on the main
    // thread.
    static Options ForTool(std::shared_ptr<const LevelConfiguration> level, std::shared_ptr<const GameConfiguration> configuration,
                           std::shared_ptr<InvisibleHandContext> handContext) {
        Options options;
        options.Level = std::move(level);
        options.Configuration = std::move(configuration);
        options.HandContext = std::move(handContext);
        options.UseDispatcherContext = false;
        options.PlayerFiles = false;
        options.SolveOnWorkers = false;
        return options;
    }
};

Engine::SceneBuilder Builder(Options options = {});
// Sets the builder of "Activity_Main" with the default options.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace GameFieldScene
} // namespace Client::Runtime
