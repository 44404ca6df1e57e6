/*
 * Turns the amounts the bank's container was filled with into the icon's look, label and collect
 * effect. Build takes its numbers up front and hands them to three nodes, while the profile's
 * PiggyBankData carries what must last between runs: the coins still to be shown and whether the
 * bank was already full.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Icon/InitPiggyBankIconBehaviorTree.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Icon/ZorvikPiggyBankContainerComponent.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"

namespace Client::Runtime {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* alive = object.Get()) alive->SetActive(active);
}

} // namespace

void InitPiggyBankIconBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_piggyBankContainer);
    map.Remap(m_collectEffect);
    map.Remap(m_emptyPiggy);
    map.Remap(m_notEmptyPiggy);
    map.Remap(m_fullPiggy);
    map.Remap(m_notEmptyImage);
    map.Remap(m_claimImage);
    map.Remap(m_amountText);
}

void InitPiggyBankIconBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr InitPiggyBankIconBehaviorTree::Build() {
    const ZorvikPiggyBankContainerComponent* container = m_piggyBankContainer.Get();
    // The container has no value until its popup is filled, and the profile arrives through
    // LoadPiggyBankCommand's HandOver or injection, so a run before either ends here.
    if (!container || !container->OfferContainerLayoutValue() || !m_playerProfile || !m_playerProfile->PiggyBankData()) {
        Engine::Log::Error("InitPiggyBankIconBehaviorTree '{}': the icon has no filled bank container or no profile.",
                           GetGameObject().Name());
        return std::make_shared<BehaviorTree::ReturnFailure>();
    }
    const auto& amounts = container->OfferContainerLayoutValue()->PiggyBankContainer;
    const std::uint32_t a = amounts.AccumulatedAmount;
    const std::uint32_t m = amounts.MaxAmount;
    const std::shared_ptr<PiggyBankData> piggy = m_playerProfile->PiggyBankData();
    // Both are copied before a node runs; the nodes below overwrite them in the shared
    // PiggyBankData.
    const int c = piggy->ContributedAmount;
    const bool f = piggy->IsFull;
    // A bank of maximum 0 holding nothing is empty, not full: it never replays the effect.
    const bool full = a != 0 && a >= m;

    Engine::Ref<Effects::Effect<>> collect = m_collectEffect;
    auto coinsArriving = std::make_shared<BehaviorTree::ActionNode>([collect, piggy, a, m, c, f] {
        // At 100 of 100 the effect plays if the last run did not find the bank full, even with c =
        // 0. At 40 of 100 it plays for c = 5 and stays quiet for c = 0.
        const bool play = (a != 0 && a == m) ? !f : c > 0;
        if (play)
            if (Effects::Effect<>* effect = collect.Get()) effect->Play();
        // Cleared even when the effect is gone or was not played, so the same coins do not set it
        // off on a later run.
        piggy->ContributedAmount = 0;
    });
    auto look = std::make_shared<BehaviorTree::ActionNode>(
        [empty = m_emptyPiggy, notEmpty = m_notEmptyPiggy, fullPiggy = m_fullPiggy, notEmptyImage = m_notEmptyImage,
         claim = m_claimImage, piggy, a, full] {
            SetActive(empty, a == 0);
            SetActive(notEmpty, !full);
            SetActive(fullPiggy, full);
            SetActive(notEmptyImage, a != 0);
            SetActive(claim, full);
            // Remembered for the next run: a bank still at 100 of 100 then keeps quiet, while a
            // run at 20 in between stores false and lets the next filling play.
            piggy->IsFull = full;
        });
    auto label = std::make_shared<BehaviorTree::ActionNode>([text = m_amountText, a] {
        if (Engine::TextGraphic* amount = text.Get()) amount->SetText(std::to_string(a));
    });
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{coinsArriving, look, label});
}

} // namespace Client::Runtime
