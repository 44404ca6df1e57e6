/*
 * Builds the tree that checks the typed name, stores it in the profile and then closes the popup.
 * A sequence stops at its first failing child, so a rejected name leaves both the profile and the
 * scene as they were. Inject has to run before Build, which takes copies of the injected pointers.
 */
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ApplyNameChangeBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerNameRule.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Assets/AssetsBT.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

void ApplyNameChangeBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    m_playerProfile = container.TryResolve<PlayerProfile>();
    m_loadedScenes = container.TryResolve<BehaviorTree::Engine::Assets::LoadedScenesState>();
}

BehaviorTree::NodePtr ApplyNameChangeBehaviorTree::Build() {
    auto input = m_inputField;
    auto profile = m_playerProfile;
    // The text is read and cleaned when the nodes run, so they see what the field holds at that
    // moment. The action uses the field unchecked because the condition has already failed without
    // one.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ConditionNode>([input] {
            return input && PlayerNameRule::Accepts(PlayerNameRule::Clean(input->GetText()));
        }),
        std::make_shared<BehaviorTree::ActionNode>([input, profile] {
            if (profile) profile->SetPlayerName(PlayerNameRule::Clean(input->GetText()));
        }),
        BehaviorTree::Engine::Assets::AssetsBT::UnloadSceneAsync(std::string(SceneName), m_loadedScenes),
    });
}

} // namespace Client::Runtime
