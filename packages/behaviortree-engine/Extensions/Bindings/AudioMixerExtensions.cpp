/*
 * Builds a node that holds the mixer, parameter name and value, and leaves the checks and the
 * write until the node runs.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/AudioMixerExtensions.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Velostra::BehaviorTree::Engine::AudioMixerExtensions {

::BehaviorTree::NodePtr SetFloatAsNode(std::shared_ptr<::Engine::AudioMixer> mixer, std::string name, float value) {
    return std::make_shared<::BehaviorTree::ActionNode>([mixer = std::move(mixer), name = std::move(name), value] {
        // Tested inside the lambda, so building a node with a null mixer does not throw; this test
        // must come before IsDestroyed, which dereferences the pointer.
        if (!mixer)
            throw ::Engine::MissingObjectError("The audio mixer has not been assigned.");
        if (mixer->IsDestroyed())
            throw ::Engine::DestroyedObjectError(
                "The audio mixer has been destroyed but you are still trying to access it.");
        if (mixer->SetFloat(name, value))
            return;
        ::Engine::Log::Warning("Audio mixer '{}' exposes no parameter '{}'; nothing was set.", mixer->Name(), name);
    });
}

} // namespace Velostra::BehaviorTree::Engine::AudioMixerExtensions
