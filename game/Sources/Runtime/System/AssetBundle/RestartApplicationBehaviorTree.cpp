/*
 * Builds a sequence whose order matters: the effect is started first and the quit request comes
 * last, after the log entry.
 */
#include "game/Sources/Runtime/System/AssetBundle/RestartApplicationBehaviorTree.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {
BehaviorTree::NodePtr RestartApplicationBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ActionNode>([effect = m_resetEffect] {
            // The effect reference is copied at build; with none set, the step does nothing and
            // the sequence still goes on to the quit.
            if (effect) effect->Play();
        }),
        // There is no system-settings screen to open on this platform.
        std::make_shared<BehaviorTree::ActionNode>([] { Engine::Log::Error("Unable to open Android settings."); }),
        std::make_shared<BehaviorTree::ActionNode>([] { Engine::Application::Current().Quit(); }),
    });
}

} // namespace Client::Runtime
