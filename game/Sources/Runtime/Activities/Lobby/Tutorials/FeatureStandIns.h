#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

// The lobby's feature column and the features whose scenes are not built yet, as stand-ins:
// each scene a titled panel with a "Close" button that unloads it, opened by a button of the
// column. Opened, a stand-in marks its feature as seen (FeatureShownMark). The race's scene is
// built ("Race", given no stand-in); its button opens it through OpenRaceBehaviorTree. The
// daily challenge's scene is built too ("DailyChallenge"); the column's "Daily" still opens it
// through OpenFeatureStandInBehaviorTree. The weekly quests and the winners wheel have their
// own scenes and buttons, at their places here.
namespace Client::Runtime::FeatureStandIns {

inline constexpr const char* CloseText = "Close";

struct Feature {
    const char* scene;
    const char* title;  // the stand-in scene's title
    const char* button; // the text of the lobby button that opens it
};

inline constexpr std::array<Feature, 6> Features{{
    {"WeeklyQuestsPopup", "Weekly quests", "Quests"},
    {"DailyChallenge", "Daily challenge", "Daily"},
    {"Activity_Leaderboard", "League", "Leaderboard"}, // the navigation bar's tab, no column button
    {"StreakPopup", "Win streak", "Streak"},
    {"Race", "Race", "Race"},
    {"WinnersWheel", "Winners wheel", "Wheel"},
}};

// The stand-in scene of a feature: on its own canvas over the lobby and its header, a dimmed
// screen, a panel with the title and "Close".
Engine::SceneBuilder Builder(std::string scene, std::string title);
// Sets the stand-in builder of each feature scene that has no builder yet.
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table);

// A feature button's press: the scene loaded through the asset-scene loader unless it is open
// or loading already.
class OpenFeatureStandInBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::string m_sceneName;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenFeatureStandInBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime::FeatureStandIns
