#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Tween.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

class PlayerProfile;
class ZorvikPiggyBankContainerComponent;

// The popup's end after a break, a Sequence: the add-coins effect played; the count started
// without waiting (after 1000 ms the coins label counts from balance − accumulated amount up
// to the balance); 1750 ms; the popup's object destroyed.
// The count (start, target): nothing when they are equal and a count exists that is not
// playing; otherwise a running count is stopped and an integer tweens linearly from start to
// target at CountSpeed units per second, each step written in decimal to the label.
class FinalizePiggyBankPurchaseBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr int CountDelayMilliseconds = 1000;
    static constexpr int DestroyDelayMilliseconds = 1750;

    // AuthoredReferences (a data template's paths) are resolved on Awake.
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences;
    Engine::Ref<Engine::GameObject> m_popupObject;
    Engine::Ref<Engine::TextGraphic> m_coinsText;
    Engine::Ref<Effects::Effect<>> m_addCoinsEffect;
    Engine::Ref<ZorvikPiggyBankContainerComponent> m_piggyBankContainer;
    float AmountThreshold = 30.0f;
    float m_updateSpeed = 15.0f;
    std::shared_ptr<PlayerProfile> m_playerProfile; // handed over by the processor

    FinalizePiggyBankPurchaseBehaviorTree() { m_disableCache = true; }
    FinalizePiggyBankPurchaseBehaviorTree(const FinalizePiggyBankPurchaseBehaviorTree& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FinalizePiggyBankPurchaseBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    // m_updateSpeed up to AmountThreshold units, m_updateSpeed × |distance| ÷ AmountThreshold
    // beyond (a threshold of 0 or less: m_updateSpeed).
    static float CountSpeed(int distance, float amountThreshold, float updateSpeed) noexcept;
    void Count(int start, int target);
    const Engine::Tween& CountTween() const noexcept { return m_count; }

protected:
    BehaviorTree::NodePtr Build() override;
    void Awake() override { AuthoredReferences.Resolve(*this); }
    void OnDestroy() override;

private:
    static Engine::Task<> CountLater(Engine::Ref<FinalizePiggyBankPurchaseBehaviorTree> self);

    Engine::Tween m_count;
    bool m_counted = false;
};

} // namespace Client::Runtime
