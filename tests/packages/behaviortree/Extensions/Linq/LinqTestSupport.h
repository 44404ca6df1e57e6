#pragma once

// Small fixtures shared by the query builder tests.

#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace LinqTest {

using BehaviorTree::Seq;
using BehaviorTree::StateList;
using BehaviorTree::StateProperty;

template <typename T>
std::shared_ptr<StateProperty<T>> P(T value) {
    return std::make_shared<StateProperty<T>>(std::move(value));
}

template <typename T>
std::shared_ptr<StateList<T>> List(std::vector<T> items) {
    return std::make_shared<StateList<T>>(Seq<T>(std::move(items)));
}

inline std::shared_ptr<StateList<int>> Ints(std::vector<int> items) { return List<int>(std::move(items)); }

template <typename T>
std::vector<T> Items(const Seq<T>& sequence) {
    return sequence.ToVector();
}

// The elements of a read of a sequence-valued property.
template <typename P>
auto Read(const std::shared_ptr<P>& property) {
    return Items(Seq<typename decltype(property->Value())::value_type>(property->Value()));
}

// Runs `check(source)` twice: with the list's live sequence as a fixed source and
// with the list itself as a source property. Both must behave the same.
template <typename T, typename Check>
void BothForms(const std::shared_ptr<StateList<T>>& list, Check check) {
    {
        SCOPED_TRACE("fixed source");
        check(list->Value());
    }
    {
        SCOPED_TRACE("source property");
        check(list);
    }
}

// A predicate or selector wrapper that counts its calls (shared by its copies).
struct Calls {
    std::shared_ptr<int> count = std::make_shared<int>(0);

    int operator*() const { return *count; }

    template <typename F>
    auto Counting(F f) const {
        return [count = count, f = std::move(f)](const auto&... args) -> decltype(f(args...)) {
            ++*count;
            return f(args...);
        };
    }
};

// A lazy view of `inner` that counts the elements it hands out in `visits`; it knows no
// count of its own.
template <typename T>
Seq<T> CountedView(Seq<T> inner, const Calls& visits) {
    return BehaviorTree::LinqExtensions::Detail::Lazy<T>([inner = std::move(inner), visits] {
        struct Cursor {
            BehaviorTree::SeqEnumerator<T> inner;
            std::shared_ptr<int> visits;
            const T* Next() {
                const T* e = inner.Next();
                if (e) ++*visits;
                return e;
            }
        };
        return BehaviorTree::SeqEnumerator<T>::template Make<Cursor>(inner.GetEnumerator(), visits.count);
    });
}

// A record with field-wise equality and no equality of its own beyond that.
struct Cell {
    int X = 0;
    int Y = 0;
    bool operator==(const Cell&) const = default;
};

} // namespace LinqTest
