#pragma once

#include <memory>

#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopupBehaviorTree.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Opens the level's lives popup: the fill tree, the popup's group at alpha 0, the popup shown,
// in the "GameField" activity the free-life button and a frame later the out-of-lives header,
// alpha 1, the appearance effect started without waiting.
class ShowLivesPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LivesPopupView> m_livesPopupView;
    Engine::Ref<LivesPopupBehaviorTree> m_livesPopupBehaviorTree;
    Engine::Ref<Engine::GameObject> m_livesPopup;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Effects::Effect<>> m_appearanceEffect;
    std::shared_ptr<ICurrentActivityState> m_currentActivityState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowLivesPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_livesPopupView);
        map.Remap(m_livesPopupBehaviorTree);
        map.Remap(m_livesPopup);
        map.Remap(m_canvasGroup);
        map.Remap(m_appearanceEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
