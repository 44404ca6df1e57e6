#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Collection/CollectionStorage.h"
#include "packages/behaviortree/Core/State/Collection/IStateList.h"
#include "packages/behaviortree/Core/State/Collection/StableSort.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree {

// A growable list shared by reference between trees, nodes and components.
// - Value is the owned list itself, in list order (no copy); Count a new property
//   that reads the size at each read.
// - SetValue copies the given sequence, then replaces the contents with it in order,
//   so writing the list's own Value (or a lazy view over it) keeps its contents.
// - Enumerating Value while the list changes raises InvalidOperationError.
// Named states derive from it and add only a constructor.
template <typename TValue>
class StateList : public BaseStateProperty<Seq<TValue>>, public IStateList<TValue> {
public:
    StateList() = default;
    // The elements of `values` in order; an absent sequence gives an empty list.
    explicit StateList(const Seq<TValue>& values) { m_values->Replace(values); }

    Seq<TValue> Value() const override { return Seq<TValue>(m_values); }
    void SetValue(Seq<TValue> value) override { m_values->Replace(value); }

    std::shared_ptr<IReadOnlyStateProperty<int>> Count() const final {
        return std::make_shared<FuncStateProperty<int>>([values = m_values] { return static_cast<int>(values->Size()); });
    }

    void Add(TValue v) override {
        m_values->items.push_back(std::move(v));
        m_values->Touch();
    }

    bool Remove(const TValue& v) override {
        auto& items = m_values->items;
        const auto found = std::find_if(items.begin(), items.end(), [&](const TValue& e) { return DefaultEquals<TValue>(e, v); });
        if (found == items.end()) return false;
        items.erase(found);
        m_values->Touch();
        return true;
    }

    // Stable: elements that compare equal keep their order. Whatever the comparison
    // answers, the list ends holding the same elements. A missing comparison raises
    // ArgumentNullError; an exception from it leaves the list unchanged.
    void Sort(Comparison<TValue> comparison) final {
        if (!comparison) throw ::Engine::ArgumentNullError("Sort needs a comparison (argument 'comparison' is null).");
        auto& items = m_values->items;
        std::vector<std::size_t> order = Detail::StableSortedOrder<std::size_t>(
            items.size(), [&](std::size_t a, std::size_t b) { return comparison(items[a], items[b]) < 0; });
        Detail::ApplyOrder(items, order);
        m_values->Touch();
    }

    void Clear() override { m_values->Clear(); }
    bool Contains(const TValue& v) const override { return m_values->Contains(v); }

    // ArgumentOutOfRangeError when index < 0 or index >= the count.
    virtual TValue operator[](int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_values->Size()) Detail::ThrowIndexOutOfRange(index, "list", m_values->Size());
        return m_values->AtPosition(static_cast<std::size_t>(index));
    }

private:
    using Storage = Detail::CollectionStorage<TValue, Detail::GrowableArray<TValue>, false>;
    const std::shared_ptr<Storage> m_values = std::make_shared<Storage>();
};

template <typename TValue>
using StateListRef = std::shared_ptr<StateList<TValue>>;

} // namespace BehaviorTree
