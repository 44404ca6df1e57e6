/*
 * Writes the profile's name into the header label with one action node. The view and the profile
 * are captured at build but the name is not, so running the tree again picks up a rename.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowPlayerNameBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Ui/RichText.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void ShowPlayerNameBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr ShowPlayerNameBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::ActionNode>([view = m_playerNameView, profile = m_playerProfile] {
        Engine::TextLabel& label = Engine::Deref(Engine::Deref(view, "m_playerNameView").NameText(), "NameText");
        const std::string& name = Engine::Deref(profile, "m_playerProfile").PlayerName();
        // A name may contain markup characters, which a rich-text label would interpret instead of
        // showing. A plain label gets the raw name, since it has no markup to escape.
        label.SetText(label.RichTextEnabled() ? Engine::RichText::Escape(name) : name);
    });
}

} // namespace Client::Runtime
