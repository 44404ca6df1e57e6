#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// One node: the view's coins label := the profile's coins as plain digits, read as it runs.
// The profile is resolved from the scene unless set.
class ShowSoftCurrencyBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<SoftCurrencyView> m_softCurrencyView;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowSoftCurrencyBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_softCurrencyView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
