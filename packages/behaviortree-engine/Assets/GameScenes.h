#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"

namespace BehaviorTree::Engine::Assets {

// Where a scene is opened from: the engine's plain scenes (SceneManager::LoadSceneAsync,
// the scene nodes) or its asset scenes (the asset-scene nodes and services).
enum class SceneCatalogue { Plain, Asset };

struct GameScene {
    std::string_view name;
    SceneCatalogue catalogue;
};

// Every scene the game opens by name, with its catalogue.
inline std::span<const GameScene> GameScenes() {
    using enum SceneCatalogue;
    static constexpr std::array<GameScene, 36> scenes{{
        // start-up, dispatchers and the debug menu
        {"System_Bootstrap", Plain},
        {"StartActivityLoading", Plain},
        {"WeeklyQuestsDispatcher", Plain},
        {"ActivityDispatcher", Plain},
        {"Background", Plain},
        {"Diagnostic_DebugMenu", Plain},
        {"CheckConnectionDispatcher", Plain},
        {"StreakDispatcher", Plain},
        {"DailyRewardsDispatcher", Plain},
        {"AdBreakDispatcher", Plain},
        // activities
        {"Lobby", Asset},
        {"LobbyNavigation", Asset},
        {"Activity_Main", Asset},
        {"DebugInfo", Asset}, // joins "Activity_Main" in the game field when the debug menu is on
        // popups and windows
        {"SettingsPopup", Asset},
        {"LivesPopup", Asset},
        {"StreakPopup", Asset},
        {"WeeklyQuestsPopup", Asset},
        {"WinnersWheel", Asset},
        {"RateUsPopup", Asset},
        {"ChangeNamePopup", Asset},
        {"NoAds", Asset},
        {"Race", Asset},
        {"DailyChallenge", Asset},
        {"DailyRewardsPopup", Asset},
        {"AdBreakPopup", Asset},
        {"AdLoading", Asset},
        {"PlayerProfileSettingsPopup", Asset},
        {"OnBordingTutorial", Asset},
        {"Activity_Shop", Asset},
        {"Activity_Leaderboard", Asset},
        // long-lived asset scenes
        {"System_Audio", Asset},
        {"System_GUI_Camera", Asset},
        {"System_Input", Asset},
        {"LivesCounter", Asset},
        {"LeagueLeaderboardChecker", Asset},
    }};
    return scenes;
}

inline std::optional<SceneCatalogue> CatalogueOf(std::string_view name) {
    for (const GameScene& scene : GameScenes())
        if (scene.name == name) return scene.catalogue;
    return std::nullopt;
}

// The game's scene builders by name, filled in by the game and registered into the
// engine's catalogues in one go.
// - SetBuilder refuses (logged, false) a name the game has no scene of; a later builder for
//   a name replaces the earlier one.
// - RegisterInto registers each scene that has a builder in its own catalogue.
// - MissingBuilders lists the game's scenes still without one, in table order.
class GameSceneTable final {
public:
    bool SetBuilder(std::string_view name, ::Engine::SceneBuilder builder) {
        if (!CatalogueOf(name)) {
            ::Engine::Log::Error("The game has no scene named '{}'; its builder is ignored.", name);
            return false;
        }
        m_builders.insert_or_assign(std::string(name), std::move(builder));
        return true;
    }

    void RegisterInto(::Engine::SceneManager& scenes) const {
        for (const GameScene& scene : GameScenes()) {
            auto builder = m_builders.find(scene.name);
            if (builder == m_builders.end()) continue;
            if (scene.catalogue == SceneCatalogue::Plain)
                scenes.Registry().Register(std::string(scene.name), builder->second);
            else
                scenes.AssetCatalogue().Register(std::string(scene.name), builder->second);
        }
    }

    std::vector<std::string> MissingBuilders() const {
        std::vector<std::string> missing;
        for (const GameScene& scene : GameScenes())
            if (m_builders.find(scene.name) == m_builders.end()) missing.emplace_back(scene.name);
        return missing;
    }

private:
    std::map<std::string, ::Engine::SceneBuilder, std::less<>> m_builders;
};

} // namespace BehaviorTree::Engine::Assets
