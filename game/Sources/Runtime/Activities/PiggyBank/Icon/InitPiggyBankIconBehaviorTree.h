#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

class PlayerProfile;
class ZorvikPiggyBankContainerComponent;

// The piggy-bank icon's fill, a Sequence over values read when the tree is built (a and m the
// container's accumulated and maximum amounts, c and f PiggyBankData's ContributedAmount and
// IsFull); built afresh at every run:
// 1. coins arriving: a full bank (a = m, a ≠ 0) plays the collect effect unless f was already
//    true; any other bank plays it when c > 0; either way ContributedAmount becomes 0;
// 2. the look: a = 0 empty and not-empty piggies; 0 < a < m the not-empty piggy and image;
//    a ≥ m the full piggy, the not-empty image and the claim image; IsFull := a ≥ m, a ≠ 0;
// 3. the amount label shows a in decimal.
// Without a filled container or a profile the tree logs an error and fails, changing nothing.
// The profile is handed over by the icon's loader (injected when a scene injects the icon).
class InitPiggyBankIconBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<ZorvikPiggyBankContainerComponent> m_piggyBankContainer;
    Engine::Ref<Effects::Effect<>> m_collectEffect;
    Engine::Ref<Engine::GameObject> m_emptyPiggy;
    Engine::Ref<Engine::GameObject> m_notEmptyPiggy;
    Engine::Ref<Engine::GameObject> m_fullPiggy;
    Engine::Ref<Engine::GameObject> m_notEmptyImage;
    Engine::Ref<Engine::GameObject> m_claimImage;
    Engine::Ref<Engine::TextGraphic> m_amountText;
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences;

    InitPiggyBankIconBehaviorTree() { m_disableCache = true; }
    InitPiggyBankIconBehaviorTree(const InitPiggyBankIconBehaviorTree& other) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitPiggyBankIconBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override { AuthoredReferences.Resolve(*this); }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
