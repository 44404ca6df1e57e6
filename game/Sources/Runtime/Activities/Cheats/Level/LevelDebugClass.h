#pragma once

#include <memory>
#include <string>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Velostra::DebugMenu {
class MainDebugMenu;
}

namespace Client::Runtime {
class CollectGemsState;
class CollectHeartGemsState;
class CollectSleepingTileState;
class CollectStarGemsState;
class DebugDailyChallengeLevels;
class DebugDailyChallengeLoadLevelId;
class DebugLoadLevelId;
class IReloadCurrentActivityCommand;
class LevelConfiguration;
class LevelMovesState;
class LevelScoreState;
class LevelTargetCounterState;
struct LevelsConfiguration;
class LevelsOrderConfiguration;
class LoseLevelState;
class PlayerProfile;
struct LevelsLoadingConfiguration;
} // namespace Client::Runtime

namespace Client::Cheats {

// The page "Level" of the level in play: jumps to a journey or daily-challenge level, wins or
// loses the level at once and moves the score and the collection targets.
// - The loads change nothing on a failure (logged); a load that goes through reloads the current
//   activity and closes the menu.
// - PassLevel and LoseLevel run the win and game-over trees of the loaded scenes on those trees'
//   own objects; a missing tree is logged and nothing changes.
// - The score and collection actions write the counter through its setter (which guards it
//   against the level's target), then update the target view found among the active objects;
//   without a view only the counter changes. With a score target of 0 the score bar shows full.
// Bound in the level's context, so everything it needs is resolved from there; what is missing
// leaves the steps that need it undone.
class LevelDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Level";

    void Inject(Engine::DiContainer& container);

    void LoadLevel();
    void LoadDailyChallengeLevel();
    void PassLevel();
    void LoseLevel();
    void AddScore();

    void AddGem();
    void AddSleepingTile();
    void AddHeartGem();
    void AddStarGem();
    void AddGems();
    void AddHeartGems();
    void AddStarGems();
    void SubGem();
    void SubSleepingTile();
    void SubHeartGem();
    void SubStarGem();

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    // The counter + amount through its setter, then the view's update with the counter's value.
    template <typename TView>
    void AddToTarget(const std::shared_ptr<Runtime::LevelTargetCounterState>& counter, int amount);
    void ReloadAndClose();

    int m_level = 0;
    std::string m_levelId;

    std::shared_ptr<Runtime::PlayerProfile> m_playerProfile;
    std::shared_ptr<Runtime::IReloadCurrentActivityCommand> m_reloadCurrentActivityCommand;
    std::shared_ptr<Runtime::LevelsOrderConfiguration> m_levelsOrderConfiguration;
    std::shared_ptr<Runtime::LevelsConfiguration> m_levelsConfiguration;
    std::shared_ptr<Runtime::LevelsLoadingConfiguration> m_levelsLoadingConfiguration;
    std::shared_ptr<Runtime::DebugLoadLevelId> m_debugLoadLevelId;
    std::shared_ptr<Runtime::DebugDailyChallengeLoadLevelId> m_debugDailyChallengeLoadLevelId;
    std::shared_ptr<Runtime::LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<Velostra::DebugMenu::MainDebugMenu> m_mainDebugMenu;
    std::shared_ptr<Runtime::LevelScoreState> m_levelScoreState;
    std::shared_ptr<Runtime::CollectGemsState> m_collectGemsState;
    std::shared_ptr<Runtime::CollectSleepingTileState> m_collectSleepingTileState;
    std::shared_ptr<Runtime::CollectStarGemsState> m_collectStarGemsState;
    std::shared_ptr<Runtime::CollectHeartGemsState> m_collectHeartGemsState;
    std::shared_ptr<Runtime::LevelMovesState> m_levelMovesState;
    std::shared_ptr<Runtime::LoseLevelState> m_loseLevelState;
    // The level editor's daily-challenge file's reader, shared with the level set-up.
    std::shared_ptr<Runtime::DebugDailyChallengeLevels> m_dailyChallengeLevels;
    std::shared_ptr<const Runtime::LevelsConfiguration> m_dailyChallengeLevelsConfiguration;
};

} // namespace Client::Cheats
