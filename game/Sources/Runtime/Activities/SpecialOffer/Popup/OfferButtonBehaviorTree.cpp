/*
 * Connects a popup button to a behaviour tree: Awake resolves the authored references, lets the
 * base awake, then subscribes to the button's click. Each click executes the tree through a run
 * instruction on the same object.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/OfferButtonBehaviorTree.h"

#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Runners/IRunInstruction.h"

namespace Client::Runtime {

void OfferButtonBehaviorTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_button); }

void OfferButtonBehaviorTree::Awake() {
    AuthoredReferences.Resolve(*this);
    ComponentBehaviorTree::Awake();
    // This test must follow Resolve, which may be what fills m_button from the template's paths.
    if (!m_button) return;
    Engine::Ref<BehaviorTree::IRunInstruction> instruction = GetGameObject().GetComponent<BehaviorTree::IRunInstruction>();
    if (!instruction)
        instruction = Engine::Ref<BehaviorTree::IRunInstruction>(&GetGameObject().AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
    m_click = m_button->onClick.Connect([self = Engine::Ref<OfferButtonBehaviorTree>(this), instruction] {
        // Both are held as Refs and looked up per click, so a click after either is gone does
        // nothing.
        OfferButtonBehaviorTree* tree = self.Get();
        BehaviorTree::IRunInstruction* run = instruction.Get();
        if (!tree || !run) return;
        try {
            run->Run(tree->Execute());
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: the button's tree did not run: {}", tree->GetGameObject().Name(), error.what());
        }
    });
}

} // namespace Client::Runtime
