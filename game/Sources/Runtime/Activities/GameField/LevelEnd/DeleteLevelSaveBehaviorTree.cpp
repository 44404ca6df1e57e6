#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DeleteLevelSaveBehaviorTree.h"

#include <exception>
#include <stdexcept>

#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace Client::Runtime {

namespace {

class DeleteLevelSaveNode final : public BehaviorTree::BehaviorAction {
public:
    explicit DeleteLevelSaveNode(std::shared_ptr<ILevelFileCommands> command) : m_command(std::move(command)) {}

    BehaviorTree::NodeStatus Execute() override {
        try {
            if (!m_command) throw std::runtime_error("no level file command");
            m_command->DeleteLevel();
            return BehaviorTree::NodeStatus::Success;
        } catch (const std::exception& e) {
            Engine::Log::Error("Level save delete failed: {}", e.what());
        }
        return BehaviorTree::NodeStatus::Failure;
    }

private:
    std::shared_ptr<ILevelFileCommands> m_command;
};

} // namespace

BehaviorTree::NodePtr DeleteLevelSaveBehaviorTree::Build() { return std::make_shared<DeleteLevelSaveNode>(m_deleteLevelSaveCommand); }

} // namespace Client::Runtime
