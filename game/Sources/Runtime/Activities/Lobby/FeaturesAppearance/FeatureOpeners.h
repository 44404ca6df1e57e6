#pragma once

#include <memory>
#include <string>

#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace Client::Runtime {

// The openers of the features the lobby opens by itself, each entered through its own small
// interface: the weekly-quests popup, the race and the win-streak popup.
class IOpenWeeklyQuestsPopupBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};
class IOpenRaceBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};
class IOpenStreakPopupBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};

// Until the features land, each opener queues its feature's stand-in scene through the
// asset-scene loader (unless it is open already).
template <typename Interface>
class StandInOpener final : public Interface {
public:
    StandInOpener(std::string scene, std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader)
        : m_scene(std::move(scene)), m_loader(std::move(loader)) {}
    BehaviorTree::NodePtr Execute() override;

private:
    std::string m_scene;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_loader;
};

std::shared_ptr<IOpenWeeklyQuestsPopupBehaviorTree> WeeklyQuestsPopupOpener(std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader);
std::shared_ptr<IOpenRaceBehaviorTree> RaceOpener(std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader);
std::shared_ptr<IOpenStreakPopupBehaviorTree> StreakPopupOpener(std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader);

} // namespace Client::Runtime
