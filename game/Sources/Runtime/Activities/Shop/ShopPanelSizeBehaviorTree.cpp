/*
 * Resets the shop's scroll position and sizes its panel by whether the lobby is loaded. Awake
 * stores the original layout, and each run computes from those stored values and not from the
 * current ones, so repeated runs do not shrink the panel further.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopPanelSizeBehaviorTree.h"

#include "game/Sources/Runtime/Activities/Shop/ShopScreenScenes.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"

namespace Client::Runtime {

void ShopPanelSizeBehaviorTree::Awake() {
    // The panel has to be assigned before the component wakes, as the layout is captured only
    // here.
    if (!m_panel) return;
    m_popupAreaDeltaSize = m_panel->SizeDelta();
    m_popupAreaAnchorPosition = m_panel->AnchoredPosition();
}

BehaviorTree::NodePtr ShopPanelSizeBehaviorTree::Build() {
    namespace Scenes = BehaviorTree::Engine::EngineBT::SceneManagerBT;
    const Engine::Ref<ShopPanelSizeBehaviorTree> self(*this);
    const auto fit = [self](bool lobby) {
        return TreeNodes::Action([self, lobby] {
            if (!self || !self->m_panel) return;
            // For a captured height of 1000 at y 0, the lobby gives height 820 at y 90. With a
            // centred pivot the top edge stays put and the bottom rises by the full 180. Without
            // the lobby the lift is 0, which restores the captured layout.
            const float lift = lobby ? LobbyBarHeight : 0;
            self->m_panel->SetSizeDelta({self->m_popupAreaDeltaSize.x, self->m_popupAreaDeltaSize.y - lift});
            self->m_panel->SetAnchoredPosition({self->m_popupAreaAnchorPosition.x, self->m_popupAreaAnchorPosition.y + lift / 2});
        });
    };
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([self] {
            if (self && self->m_scrollView) self->m_scrollView->SetVerticalNormalizedPosition(1);
        }),
        BehaviorTree::BehaviorTreeIf::Create(Scenes::IsSceneLoadedAsNode(ShopScreenScenes::Lobby))->Then(fit(true))->Else(fit(false)),
    });
}

} // namespace Client::Runtime
