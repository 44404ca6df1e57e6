#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextInputField.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace BehaviorTree::Engine::Assets {
class LoadedScenesState;
}

namespace Client::Runtime {

class PlayerProfile;

// Run by the popup's confirm button, a sequence: the field's text cleaned by PlayerNameRule
// must keep a character (else the popup stays open); the profile's player name := the cleaned
// text (PlayerNameChanged is raised, also for the same name); the asset scene
// "ChangeNamePopup" is unloaded.
class ApplyNameChangeBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* SceneName = "ChangeNamePopup";

    Engine::Ref<Engine::TextInputField> m_inputField;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ApplyNameChangeBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_inputField); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<BehaviorTree::Engine::Assets::LoadedScenesState> m_loadedScenes;
};

} // namespace Client::Runtime
