/*
 * Joins the scene component property and the counter interface into one base. Redeclaring the
 * members as pure makes a concrete counter supply one implementation that serves callers of either
 * side.
 */
#pragma once

#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// A coins counter as a scene component.
class SoftCurrencyCounterViewStateBase : public BehaviorTree::Engine::ComponentStateProperty<int>,
                                         public ISoftCurrencyCounterViewState {
public:
    Engine::Vector3 WorldPosition() const override = 0;
    int Value() const override = 0;
    void SetValue(int value) override = 0;

protected:
    SoftCurrencyCounterViewStateBase() = default;
};

} // namespace Client::Runtime
