#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/AssetResolver.h"
#include "engine/Assets/TypeNamedFactories.h"
#include "engine/Json/Json.h"
#include "engine/Scenes/Component.h"

namespace Engine {

// The component types an object template may name, by their "type" text.
// - Register<T>("name", apply): a template's component {"type": "name", ...} becomes a new T
//   whose fields `apply` sets from the description (it throws on a bad field).
// - Make: the component for a description; FormatError (with the type and the reason) for a
//   type never registered or a description `apply` refuses.
// Registration is meant for start-up, on the main thread.
class AssetComponentRegistry final {
public:
    using Factory = TypeNamedFactories<Component>::Factory;

    // The registry bundles read with; the engine's own types are registered on first use.
    static AssetComponentRegistry& Default();

    template <typename T>
    void Register(std::string type, std::function<void(T&, const Json&, const AssetResolver&)> apply = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        Register(std::move(type), [apply = std::move(apply)](const Json& fields, const AssetResolver& resolver) {
            auto component = std::make_shared<T>();
            if (apply) apply(*component, fields, resolver);
            return std::static_pointer_cast<Component>(component);
        });
    }
    // A name registered twice throws DuplicateKeyError.
    void Register(std::string type, Factory factory);

    bool Contains(std::string_view type) const;
    std::shared_ptr<Component> Make(const Json& description, const AssetResolver& resolver) const;

private:
    TypeNamedFactories<Component> m_factories{{"component", "component type", "a component must be an object"}};
};

} // namespace Engine
