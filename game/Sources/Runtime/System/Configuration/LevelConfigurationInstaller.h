#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"

namespace Client::Runtime {

class DebugDailyChallengeLoadLevelId;
class DebugLoadLevelId;
class GameModeState;
class GenericLevelConfigurationProvider;
class IDailyChallengeLevelChoice;
class PlayerProfile;
struct InvisibleHandConfiguration;
struct InvisibleHandsConfiguration;
template <typename T>
class IConfigurationProvider;

namespace DailyChallengeLevelsConst {
// The level editor's daily-challenge levels file, relative to the application's data folder.
inline constexpr std::string_view DailyChallengesLevelsConfigurationPath =
    "Project/Assets/LevelEditor/DailyChallengeLevelsConfiguration.json";
} // namespace DailyChallengeLevelsConst

// The level editor's daily-challenge levels, read once and kept. A missing file logs "Can't
// load DailyChallengesLevelsConfiguration. Wrong file location.", one that reads as nothing
// "DailyChallengesLevelsConfiguration is null!"; both give null and are tried again next time.
class DebugDailyChallengeLevels final {
public:
    std::shared_ptr<const LevelsConfiguration> Get(const std::filesystem::path& file);

private:
    std::shared_ptr<const LevelsConfiguration> m_levels;
};

// The level of the game field, chosen each time the scene is installed, and its hand tuning.
// - Journey: with UseLocalLevelsOnly and a debug level id, that level (the first level when
//   no level has the id) and the id is cleared; otherwise the level at the profile's
//   CurrentLevel. An index past the order is logged and the order's last level is played (a
//   negative one plays the first). The copy played gains 'x', 'w', 'v' for gem, star-gem and
//   heart-gem targets, in that order. A level the order lacks is logged and played.
// - DailyChallenge: the level of the day in DailyChallengeDateState. Another mode raises
//   ArgumentOutOfRangeError.
// - With UseLocalDailyChallengeLevelsOnly and a debug daily-challenge id, in either mode: the
//   level editor's level of that id replaces the level (the id is cleared once the file is
//   read); no such level is logged and keeps the level chosen before.
// - The absent optional settings are filled from the generic level settings; the level is
//   bound as the scene's LevelConfiguration (a copy: the loaded records never change).
// - The tuning: the entry of InvisibleHandsConfiguration named by the level's InvisibleHand,
//   else the one at that position, else (logged) the first; bound as InvisibleHandConfiguration,
//   its BRC tables rescaled by ScaleBRC x GlobalScaleBRC unless ScaleBRC is 0. No tunings:
//   "Failed to Parse JSON file: InvisibleHandConfiguration.json" and no tuning is bound.
class LevelConfigurationInstaller final : public Engine::IInstaller {
public:
    // The level editor's file is looked up under the persistent-data folder, where the editor
    // saves it, and kept for the runtime unless a folder and a holder are given.
    LevelConfigurationInstaller() = default;
    LevelConfigurationInstaller(std::filesystem::path dataFolder, std::shared_ptr<DebugDailyChallengeLevels> debugLevels)
        : m_dataFolder(std::move(dataFolder)), m_debugLevels(std::move(debugLevels)) {}

    // The level and its tuning (null when none serves), as above.
    struct Choice {
        std::shared_ptr<LevelConfiguration> Level;
        std::shared_ptr<InvisibleHandConfiguration> Tuning;
    };
    // Chooses over `container` (a scene's builder: the dispatcher's context, before the
    // scene's own exists); the bindings then bind this choice instead of choosing again.
    const Choice& Choose(Engine::DiContainer& container);

    void InstallBindings(Engine::DiContainer& container) override;

    // The journey level, as above, before the settings are filled.
    std::shared_ptr<LevelConfiguration> GetRegularLevelConfiguration();
    // The debug daily-challenge level; null when there is none to use.
    std::shared_ptr<const LevelConfiguration> GetDebugDailyChallengeLevelConfiguration();

private:
    void Resolve(Engine::DiContainer& container);
    std::shared_ptr<const LevelConfiguration> JourneyLevelAt(int currentLevel);
    std::shared_ptr<InvisibleHandConfiguration> ChooseTuning(const LevelConfiguration& level);
    std::optional<Choice> m_choice;

    std::optional<std::filesystem::path> m_dataFolder;
    std::shared_ptr<DebugDailyChallengeLevels> m_debugLevels;

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LevelsConfiguration> m_levels;
    std::shared_ptr<LevelsOrderConfiguration> m_order;
    std::shared_ptr<GameModeState> m_gameMode;
    std::shared_ptr<IDailyChallengeLevelChoice> m_dailyChallenge;
    std::shared_ptr<GenericLevelConfigurationProvider> m_generic;
    std::shared_ptr<IConfigurationProvider<InvisibleHandsConfiguration>> m_invisibleHands;
    LevelsLoadingConfiguration m_loading;
    std::shared_ptr<DebugLoadLevelId> m_debugLevelId;
    std::shared_ptr<DebugDailyChallengeLoadLevelId> m_debugDailyChallengeLevelId;
};

} // namespace Client::Runtime
