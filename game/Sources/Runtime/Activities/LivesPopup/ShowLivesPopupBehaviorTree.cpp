/*
 * Brings the lives popup on screen in a fixed order: its fill tree runs while it is still hidden,
 * then it is activated at zero alpha, adjusted for a level, made opaque and animated. The
 * level-only extras depend on the current activity, which Inject resolves if unset.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/ShowLivesPopupBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/State/MainActivities.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Scenes/WaitForFrame.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

void ShowLivesPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_currentActivityState, container);
}

BehaviorTree::NodePtr ShowLivesPopupBehaviorTree::Build() {
    using BehaviorTree::NodeList;
    using TreeNodes::Action;
    using TreeNodes::SetActive;
    const auto view = m_livesPopupView;
    const auto group = m_canvasGroup;
    // Makes a node that sets the alpha when it runs, and does nothing without a group.
    const auto alpha = [group](float value) {
        return Action([group, value] {
            if (group) group->SetAlpha(value);
        });
    };
    // Zero alpha comes before activation, so the popup is not visible while the level extras are
    // still being switched on over a frame.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        TreeNodes::RunTree(m_livesPopupBehaviorTree, "The lives popup's fill tree"),
        alpha(0.0f),
        Action([popup = m_livesPopup] { SetActive(popup, true); }),
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(NodeList{
            TreeNodes::Condition([activity = m_currentActivityState] {
                // Outside a level, or without an activity state, this fails and skips the extras.
                // The AlwaysSuccess around it lets the popup appear anyway.
                return activity && activity->Value() == std::string(MainActivities::GameField);
            }),
            Action([view] {
                if (view) SetActive(view->FreeLifeButton, true);
            }),
            std::make_shared<BehaviorTree::Engine::WaitForFrame>(),
            Action([view] {
                if (view) SetActive(view->HeaderOutOfLives, true);
            }),
        })),
        alpha(1.0f),
        Action([effect = m_appearanceEffect] {
            if (effect) effect->Play();
        }),
    });
}

} // namespace Client::Runtime
