#pragma once

#include <array>
#include <memory>
#include <string>

#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

// The lobby's feature column: the scene, title and button text of each feature it opens
// (the daily challenge has its own button and is not listed). Every one of these scenes is
// built; the column's buttons open them through OpenFeatureStandInBehaviorTree, but the race's,
// which opens "Race" through OpenRaceBehaviorTree.
namespace Client::Runtime::FeatureStandIns {

inline constexpr const char* CloseText = "Close";

struct Feature {
    const char* scene;
    const char* title;  // the feature scene's title
    const char* button; // the text of the lobby button that opens it
};

inline constexpr std::array<Feature, 5> Features{{
    {"WeeklyQuestsPopup", "Weekly quests", "Quests"},
    {"Activity_Leaderboard", "League", "Leaderboard"}, // the navigation bar's tab, no column button
    {"StreakPopup", "Win streak", "Streak"},
    {"Race", "Race", "Race"},
    {"WinnersWheel", "Winners wheel", "Wheel"},
}};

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
