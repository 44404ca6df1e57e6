#include "packages/debugmenu/Core/Members/Value.h"

#include <cmath>

#include "engine/Core/Text.h"
#include "packages/debugmenu/Core/Members/ValueTraits.h"

namespace Velostra::DebugMenu {

namespace Detail {

std::string DottedName(std::string name) {
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

} // namespace Detail

std::optional<double> Value::AsDouble() const noexcept {
    return Detail::NumberFrom<double>(*this);
}

const DeclaredType* Value::Type() const noexcept {
    return std::visit(
        [](const auto& held) -> const DeclaredType* {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<Held, EnumMember> || std::is_same_v<Held, ObjectValue>)
                return held.Type;
            else
                return &TypeOf<Held>();
        },
        m_storage);
}

std::shared_ptr<IObservableValue> Value::Observable() const noexcept {
    if (const auto* object = TryGet<ObjectValue>()) return object->Observable;
    return nullptr;
}

std::string Value::ToText() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<Held, std::string>)
                return held;
            else if constexpr (std::is_same_v<Held, EnumMember>)
                return held.Name.empty() ? Engine::Strings::ToString(held.Raw) : held.Name;
            else if constexpr (std::is_same_v<Held, ObjectValue>)
                return held.Type ? held.Type->Name : std::string();
            else
                return Engine::Strings::ToString(held);
        },
        m_storage);
}

bool operator==(const Value& a, const Value& b) noexcept {
    if (a.m_storage.index() != b.m_storage.index()) return false;
    return std::visit(
        [&b](const auto& left) -> bool {
            using Held = std::decay_t<decltype(left)>;
            const Held& right = *std::get_if<Held>(&b.m_storage);
            if constexpr (std::is_same_v<Held, std::monostate>)
                return true;
            else if constexpr (std::is_same_v<Held, EnumMember>)
                return left.Type == right.Type && left.Raw == right.Raw;
            else if constexpr (std::is_same_v<Held, ObjectValue>)
                return left.Pointer == right.Pointer;
            else if constexpr (std::is_floating_point_v<Held>)
                return left == right || (std::isnan(left) && std::isnan(right));
            else
                return left == right;
        },
        a.m_storage);
}

} // namespace Velostra::DebugMenu
