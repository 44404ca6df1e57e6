#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree {

// A read-only view of a property of TFrom as a property of TTo, for any TFrom that
// converts to TTo (a property of Ref<Image> seen as one of Ref<Component>, of
// shared_ptr<Derived> as one of shared_ptr<Base>). Every read reads the source.
// A null source raises NullReferenceError at the read.
template <typename TTo, typename TFrom>
    requires std::is_convertible_v<TFrom, TTo>
class CovariantStateProperty final : public IReadOnlyStateProperty<TTo> {
public:
    explicit CovariantStateProperty(std::shared_ptr<IReadOnlyStateProperty<TFrom>> source)
        : m_source(std::move(source)) {}

    TTo Value() const override { return TTo(::Engine::Deref(m_source, "Covariant source property").Value()); }

private:
    std::shared_ptr<IReadOnlyStateProperty<TFrom>> m_source;
};

// View `source` as a read-only property of TTo. Arg<TTo> does this by itself for
// reference-like upcasts; this spelling is for other places that need the base type.
template <typename TTo, typename TFrom>
std::shared_ptr<IReadOnlyStateProperty<TTo>> AsCovariant(std::shared_ptr<IReadOnlyStateProperty<TFrom>> source) {
    if constexpr (std::is_same_v<TTo, TFrom>) {
        return source;
    } else {
        return std::make_shared<CovariantStateProperty<TTo, TFrom>>(std::move(source));
    }
}

} // namespace BehaviorTree
