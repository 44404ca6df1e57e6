#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/FeatureOpeners.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialTrees.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"

namespace Client::Runtime {

template <typename Interface>
BehaviorTree::NodePtr StandInOpener<Interface>::Execute() {
    return OpenScenes::LoadUnlessOpen(m_scene, Engine::Deref(m_loader, "the asset-scene loader").LoadScene(m_scene));
}

std::shared_ptr<IOpenWeeklyQuestsPopupBehaviorTree> WeeklyQuestsPopupOpener(std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader) {
    return std::make_shared<StandInOpener<IOpenWeeklyQuestsPopupBehaviorTree>>(TutorialScenes::WeeklyQuests, std::move(loader));
}
std::shared_ptr<IOpenRaceBehaviorTree> RaceOpener(std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader) {
    return std::make_shared<StandInOpener<IOpenRaceBehaviorTree>>(TutorialScenes::Race, std::move(loader));
}
std::shared_ptr<IOpenStreakPopupBehaviorTree> StreakPopupOpener(std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader) {
    return std::make_shared<StandInOpener<IOpenStreakPopupBehaviorTree>>(TutorialScenes::Streak, std::move(loader));
}

} // namespace Client::Runtime
