#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/CloseOfferBehaviorTree.h"

#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

// The block is read when the tree runs: the opener hands it after the tree may have been built.
BehaviorTree::NodePtr CloseOfferBehaviorTree::Build() {
    return TreeNodes::Action([self = Engine::Ref<CloseOfferBehaviorTree>(this)] {
        if (!self) return;
        if (self->m_adBreakSceneLoadingBlocked) self->m_adBreakSceneLoadingBlocked->SetValue(false);
        TreeNodes::SetActive(self->m_view, false);
    });
}

} // namespace Client::Runtime
