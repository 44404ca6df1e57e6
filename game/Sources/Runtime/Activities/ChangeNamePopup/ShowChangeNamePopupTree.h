/*
 * Declares a component tree that copies the profile's name into an input field. The field is
 * assigned from outside, while the profile arrives by injection.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextInputField.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;

// Run when the change-name popup opens: the input field shows the profile's player name.
class ShowChangeNamePopupTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    // Must be set before Build, which captures it by value.
    Engine::Ref<Engine::TextInputField> m_nameInput;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowChangeNamePopupTree>(*this); }
    // A clone starts with the original's reference; this redirects it to the counterpart in the
    // cloned hierarchy.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_nameInput); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<PlayerProfile> m_playerProfile;
};

} // namespace Client::Runtime
