#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/OfferButtonBehaviorTree.h"

namespace Client::Runtime {

class AdBreakSceneLoadingBlocked;

// The offer popup's close button: AdBreakSceneLoadingBlocked (handed by the opener) set
// false when there is one, then the popup's view hidden.
class CloseOfferBehaviorTree final : public OfferButtonBehaviorTree {
public:
    Engine::Ref<Engine::GameObject> m_view;
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakSceneLoadingBlocked;

    CloseOfferBehaviorTree() = default;
    CloseOfferBehaviorTree(const CloseOfferBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseOfferBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        OfferButtonBehaviorTree::RemapReferences(map);
        map.Remap(m_view);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
