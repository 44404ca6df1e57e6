/*
 * Wraps getters of CellView as properties a behaviour tree can read. The overloads taking a
 * CellProperty capture the property and not the cell, so when it later holds another cell the same
 * view reads that one. The reads dereference the cell without a check, so a view may be read only
 * while its property holds a cell.
 */
#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime::CellViewExtensions {

// Read-only views of a cell (or of the cell a property holds), read on every access.
using CellProperty = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<CellView>>>;

template <typename T>
using View = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<T>>;

// T appears only in the return type, so callers must name it, while F is deduced. If the property
// moves from a cell with 3 planks to one with 1, a WoodPlanks view gives 3, then 1.
template <typename T, typename F>
View<T> Over(CellProperty cell, F read) {
    return std::make_shared<BehaviorTree::FuncStateProperty<T>>([cell, read] { return read(*cell->Value()); });
}

inline View<Client::Runtime::FieldCoordinates> FieldCoordinates(CellProperty cell) {
    return Over<Client::Runtime::FieldCoordinates>(std::move(cell), [](const CellView& c) { return c.FieldCoordinates(); });
}
// Bound to one cell for good, yet the lock type is still fetched at each read: after UnlockCell()
// the same view gives None.
inline View<CellLockType> LockType(Engine::Ref<CellView> cell) {
    return std::make_shared<BehaviorTree::FuncStateProperty<CellLockType>>([cell] { return cell->LockType(); });
}
inline View<CellLockType> LockType(CellProperty cell) {
    return Over<CellLockType>(std::move(cell), [](const CellView& c) { return c.LockType(); });
}
inline View<Engine::Ref<ChipsStackView>> StackView(CellProperty cell) {
    return Over<Engine::Ref<ChipsStackView>>(std::move(cell), [](const CellView& c) { return c.ChipsStackView(); });
}
inline View<Effects::EffectRef> StartSwapEffect(CellProperty cell) {
    return Over<Effects::EffectRef>(std::move(cell), [](const CellView& c) { return c.StartSwapEffect(); });
}
inline View<Effects::EffectRef> EndSwapEffect(CellProperty cell) {
    return Over<Effects::EffectRef>(std::move(cell), [](const CellView& c) { return c.EndSwapEffect(); });
}
inline View<int> WoodPlanks(CellProperty cell) {
    return Over<int>(std::move(cell), [](const CellView& c) { return c.WoodPlanks(); });
}
inline View<int> InitWoodPlanks(CellProperty cell) {
    return Over<int>(std::move(cell), [](const CellView& c) { return c.InitWoodPlanks(); });
}
// Does not go through Over with a const CellView& as the others do, because WoodenPlanks() is not
// const: a read may make the planks part.
inline View<Engine::Ref<Engine::GameObject>> WoodenPlanks(CellProperty cell) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Ref<Engine::GameObject>>>(
        [cell] { return cell->Value()->WoodenPlanks(); });
}

} // namespace Client::Runtime::CellViewExtensions
