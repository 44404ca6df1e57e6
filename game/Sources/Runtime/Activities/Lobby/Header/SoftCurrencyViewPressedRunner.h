/*
 * A tree runner driven by a button: OnEnable takes the click subscription and OnDisable drops it,
 * so clicks do not start the tree while the runner is disabled.
 */
#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// While enabled, runs its tree at every click of the coins counter's press button.
class SoftCurrencyViewPressedRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    Engine::Ref<SoftCurrencyView> m_softCurrencyView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SoftCurrencyViewPressedRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        // This override replaces the base's, so the base must be called to remap its own part.
        PlainTreeRunner::RemapReferences(map);
        map.Remap(m_softCurrencyView);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { m_pressed.Unsubscribe(); }

private:
    // Unsubscribed on disable even if OnEnable returned early, without a view or button, and never
    // subscribed.
    BehaviorTree::Engine::Detail::EventSubscription m_pressed;
};

} // namespace Client::Runtime
