/*
 * Fills the popup's input field with the player name through a tree of one action. Inject has to
 * fetch the profile before Build captures it; the name itself is read only when the action runs.
 */
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ShowChangeNamePopupTree.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void ShowChangeNamePopupTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    m_playerProfile = container.TryResolve<PlayerProfile>();
}

BehaviorTree::NodePtr ShowChangeNamePopupTree::Build() {
    return std::make_shared<BehaviorTree::ActionNode>([input = m_nameInput, profile = m_playerProfile] {
        // Without a field or a profile the field's text is left alone.
        if (input && profile) input->SetText(profile->PlayerName());
    });
}

} // namespace Client::Runtime
