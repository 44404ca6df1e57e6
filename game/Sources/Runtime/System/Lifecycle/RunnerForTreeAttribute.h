#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/Core/Errors.h"
#include "engine/Di/TypeName.h"
#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace Client::Runtime {

// Names the tree type a runner starts. For<T>() refuses, with ArgumentError
// "<type> is not a behavior tree", a type that is no tree factory.
class RunnerForTreeAttribute final {
public:
    template <typename T>
    static RunnerForTreeAttribute For() {
        constexpr bool isTree = std::is_base_of_v<BehaviorTree::IBehaviorTreeExecutable<>, T> ||
                                BehaviorTree::TreeWithArgument<T>;
        return RunnerForTreeAttribute(typeid(T), isTree);
    }

    std::type_index TreeType() const noexcept { return m_treeType; }

private:
    RunnerForTreeAttribute(const std::type_info& type, bool isTree) : m_treeType(type) {
        if (!isTree) {
            std::string message = Engine::TypeName(type);
            message.append(" is not a behavior tree");
            throw Engine::ArgumentError(message);
        }
    }

    std::type_index m_treeType;
};

} // namespace Client::Runtime
