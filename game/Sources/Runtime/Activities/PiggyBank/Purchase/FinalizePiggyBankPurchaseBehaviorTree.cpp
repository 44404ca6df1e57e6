/*
 * Ends the popup after a successful break: a sequence of nodes runs the effect, the wait and the
 * destruction, while a detached task drives the coin counter. Build copies the references its
 * nodes need, so control passes from the sequence to CountLater, then to Count, and from there to
 * the tween kept in m_count. The sequence does not wait for that task, which is why the task
 * checks for itself that the component still exists.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Purchase/FinalizePiggyBankPurchaseBehaviorTree.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Icon/ZorvikPiggyBankContainerComponent.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

// The tween and m_counted are not copied, so a clone starts without a count of its own; the
// profile pointer is shared with the source.
FinalizePiggyBankPurchaseBehaviorTree::FinalizePiggyBankPurchaseBehaviorTree(const FinalizePiggyBankPurchaseBehaviorTree& other)
    : ComponentBehaviorTree(other), AuthoredReferences(other.AuthoredReferences), m_popupObject(other.m_popupObject), m_coinsText(other.m_coinsText),
      m_addCoinsEffect(other.m_addCoinsEffect), m_piggyBankContainer(other.m_piggyBankContainer),
      AmountThreshold(other.AmountThreshold), m_updateSpeed(other.m_updateSpeed), m_playerProfile(other.m_playerProfile) {}

void FinalizePiggyBankPurchaseBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_popupObject);
    map.Remap(m_coinsText);
    map.Remap(m_addCoinsEffect);
    map.Remap(m_piggyBankContainer);
}

void FinalizePiggyBankPurchaseBehaviorTree::OnDestroy() { m_count.Kill(); }

float FinalizePiggyBankPurchaseBehaviorTree::CountSpeed(int distance, float amountThreshold, float updateSpeed) noexcept {
    const float span = static_cast<float>(std::abs(distance));
    // Past the threshold the duration stays level: with 30 and 15, a span of 30 runs at 15 per
    // second and a span of 300 at 15 × 300 ÷ 30 = 150, both 2 seconds. The first test also keeps a
    // zero threshold out of the division.
    if (amountThreshold <= 0.0f || span <= amountThreshold) return updateSpeed;
    return updateSpeed * span / amountThreshold;
}

void FinalizePiggyBankPurchaseBehaviorTree::Count(int start, int target) {
    // A first call with equal values still passes, so the label gets its number even when there is
    // nothing to count.
    if (target == start && m_counted && !m_count.IsActive()) return;
    m_count.Kill();
    m_counted = true;
    Engine::Ref<Engine::TextGraphic> label = m_coinsText;
    // Both tween callbacks are used after this method has returned, so they share the number on
    // the heap.
    auto value = std::make_shared<int>(start);
    if (label) label->SetText(std::to_string(start));
    const float speed = CountSpeed(target - start, AmountThreshold, m_updateSpeed);
    m_count = Engine::Tweens::To([value] { return *value; },
                                 [value, label](int next) {
                                     *value = next;
                                     if (Engine::TextGraphic* text = label.Get()) text->SetText(std::to_string(next));
                                 },
                                 target, speed)
                  .SetSpeedBased()
                  .SetEase(Engine::Ease::Linear);
    if (label) m_count.SetTarget(Engine::Ref<Engine::Object>(label.Get()));
}

Engine::Task<> FinalizePiggyBankPurchaseBehaviorTree::CountLater(Engine::Ref<FinalizePiggyBankPurchaseBehaviorTree> self) {
    try {
        co_await Engine::Delay(std::chrono::milliseconds(CountDelayMilliseconds));
    } catch (const std::exception&) {
        co_return; // the run ended first
    }
    // The component may have been destroyed during the delay, so the reference is tested before a
    // member is read.
    if (!self) co_return;
    if (!self->m_playerProfile) {
        Engine::Log::Error("FinalizePiggyBankPurchaseBehaviorTree: no player profile was handed over; the coins are not counted.");
        co_return;
    }
    // Without a container or its value this stays 0 and the count starts at the balance; with a
    // balance of 500 and 120 accumulated it runs from 380 to 500.
    int accumulated = 0;
    if (const ZorvikPiggyBankContainerComponent* container = self->m_piggyBankContainer.Get())
        if (const auto& value = container->OfferContainerLayoutValue())
            accumulated = static_cast<int>(value->PiggyBankContainer.AccumulatedAmount);
    const int balance = self->m_playerProfile->SoftCurrency();
    self->Count(balance - accumulated, balance);
}

BehaviorTree::NodePtr FinalizePiggyBankPurchaseBehaviorTree::Build() {
    Engine::Ref<Effects::Effect<>> addCoins = m_addCoinsEffect;
    Engine::Ref<FinalizePiggyBankPurchaseBehaviorTree> self(this);
    Engine::Ref<Engine::GameObject> popup = m_popupObject;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ActionNode>([addCoins] {
            if (addCoins) addCoins->Play();
        }),
        std::make_shared<BehaviorTree::ActionNode>([self] { CountLater(self).Forget(); }),
        std::make_shared<BehaviorTree::Wait>(DestroyDelayMilliseconds),
        std::make_shared<BehaviorTree::ActionNode>([popup] {
            if (popup) Engine::Object::Destroy(popup.Get());
        }),
    });
}

} // namespace Client::Runtime
