#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Load/LoadCreativesCommand.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Load/LoadSpecialOfferIconCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The lobby's lasting offers, run once per lobby load. A sequence:
// 1. LoadCreativesCommand with the client's lasting-creative loader (read when the tree runs);
//    its list is kept for step 2; a fault is logged and fails the tree; a client without a
//    loader (not started) is a warning and no offers;
// 2. LoadSpecialOfferIconCommand for each element in order, one after the other; a fault of
//    one is logged and the next still gets its icon.
// The commands' tasks are never cancelled; they stop by themselves once their component is
// gone. Without its commands or the client the tree logs an error and fails. The client is
// injected unless set.
class LoadSpecialOffersBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    Engine::Ref<LoadCreativesCommand> m_loadCreativesCommand;
    Engine::Ref<LoadSpecialOfferIconCommand> m_loadSpecialOfferIconCommand;

    LoadSpecialOffersBehaviorTree() = default;
    LoadSpecialOffersBehaviorTree(const LoadSpecialOffersBehaviorTree& other)
        : ComponentBehaviorTree(other), m_liveOps(other.m_liveOps), m_loadCreativesCommand(other.m_loadCreativesCommand),
          m_loadSpecialOfferIconCommand(other.m_loadSpecialOfferIconCommand) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadSpecialOffersBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_loadCreativesCommand);
        map.Remap(m_loadSpecialOfferIconCommand);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
