#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Collection/Seq.h"

namespace BehaviorTree::Detail {

// The owned container of a writable collection, which is also the source of the
// collection's Value: reading Value hands out this object, never a copy.
// - Positions count from the front (list, queue) or from the back (stack: the top
//   is the container's back).
// - Every change bumps `version`; an enumeration that sees a change since it started
//   raises InvalidOperationError at its next step instead of reading a changed container.
template <typename T, typename Container, bool FromBack>
class CollectionStorage final : public SeqSource<T> {
public:
    Container items;
    std::uint64_t version = 0;

    void Touch() noexcept { ++version; }
    std::size_t Size() const noexcept { return items.size(); }

    const T& AtPosition(std::size_t position) const {
        if constexpr (FromBack) {
            return items[items.size() - 1 - position];
        } else {
            return items[position];
        }
    }

    // Copies `values` first, so a sequence that reads this container (its own Value,
    // a lazy view over it) sees the old contents; then empties and refills. A failure
    // while copying leaves the elements read before it, and passes on.
    void Replace(const Seq<T>& values) {
        if (values.IsNull()) {
            Clear();
            return;
        }
        GrowableArray<T> copy;
        try {
            if (const auto known = values.TryGetCount()) ReserveIn(copy, *known);
            SeqEnumerator<T> e = values.GetEnumerator();
            while (const T* element = e.Next()) copy.push_back(*element);
        } catch (...) {
            Fill(std::move(copy));
            throw;
        }
        Fill(std::move(copy));
    }

    void Clear() {
        items.clear();
        Touch();
    }

    bool Contains(const T& value) const {
        for (const T& element : items) {
            if (DefaultEquals<T>(element, value)) return true;
        }
        return false;
    }

    SeqEnumerator<T> Enumerate() const override { return SeqEnumerator<T>::template Make<Cursor>(this, version); }
    std::optional<std::size_t> TryCount() const override { return items.size(); }
    bool HasIndex() const override { return true; }
    T At(std::size_t index) const override { return AtPosition(index); }

private:
    template <typename C>
    static void ReserveIn(C& c, std::size_t n) {
        if constexpr (requires { c.reserve(n); }) c.reserve(n);
    }

    // The elements of `copy` in sequence order: appended for a list or queue,
    // pushed for a stack (so the last ends on top).
    void Fill(GrowableArray<T>&& copy) {
        if constexpr (std::is_same_v<Container, GrowableArray<T>>) {
            items = std::move(copy);
        } else {
            items.clear();
            for (T& element : copy) items.push_back(std::move(element));
        }
        Touch();
    }

    struct Cursor {
        const CollectionStorage* storage;
        std::uint64_t version;
        std::size_t next = 0;

        const T* Next() {
            if (storage->version != version)
                throw ::Engine::InvalidOperationError("The state collection was changed while it was being enumerated.");
            if (next >= storage->items.size()) return nullptr;
            return &storage->AtPosition(next++);
        }
    };
};

} // namespace BehaviorTree::Detail
