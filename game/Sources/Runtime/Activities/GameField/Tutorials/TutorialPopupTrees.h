#pragma once

#include <memory>

#include "engine/Media/Animator.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

// The trees that close the unlock and feature popups.
namespace Client::Runtime {

// Deactivates m_popup; Success. The sleeping-tile and pepper-bomb popups run it from a close
// button of their own (a button runner on the popup).
class HideTutorialPopupBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_popup;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideTutorialPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_popup); }

protected:
    BehaviorTree::NodePtr Build() override;
};

class HideChickenTutorialPopupBehaviorTree final : public HideTutorialPopupBehaviorTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideChickenTutorialPopupBehaviorTree>(*this); }
};

class HideWoodTutorialPopupBehaviorTree final : public HideTutorialPopupBehaviorTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideWoodTutorialPopupBehaviorTree>(*this); }
};

// Running until m_okButton is clicked after the tree started (no button: never), then
// m_popup off; Success. The animator and canvas group are not used by the tree.
class GemTutorialBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_popup;
    Engine::Ref<Engine::Button> m_okButton;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GemTutorialBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popup);
        map.Remap(m_okButton);
        map.Remap(m_animator);
        map.Remap(m_canvasGroup);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
