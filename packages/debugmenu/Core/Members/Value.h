#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Velostra::DebugMenu {

class Value;
class IObservableValue;

// A declared type of a member or parameter: its name, whether it is a value type (numbers,
// booleans, enumerations: a failed conversion stores its default) and its conversion.
struct DeclaredType {
    std::string Name;
    bool IsValueType = false;
    Value (*Default)() = nullptr;
    // The value as this type; nullopt when it cannot be converted.
    std::optional<Value> (*Convert)(const Value&) = nullptr;
};

// A member of an enumeration declared with HEX_ENUM; equal by type and number.
struct EnumMember {
    const DeclaredType* Type = nullptr;
    std::int64_t Raw = 0;
    std::string Name; // empty for a number no member has
};

// Any other game value, compared by identity. Observable is set when the object announces its
// own changes.
struct ObjectValue {
    std::shared_ptr<void> Pointer;
    const DeclaredType* Type = nullptr;
    std::shared_ptr<IObservableValue> Observable;
};

// The dynamically typed value that crosses the item interfaces: none, a boolean, a number of
// any width, a text, an enumeration member or an object.
// - Equality: the same kind and the same value (5 as int and 5 as float differ; NaN equals
//   NaN); objects by identity; none equals none.
// - Text form: "True"/"False", invariant numbers, the text, the member's name, the type's name.
class Value final {
public:
    using Storage = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                                 std::string, EnumMember, ObjectValue>;

    Value() = default;
    Value(bool v) : m_storage(v) {}
    Value(std::int8_t v) : m_storage(v) {}
    Value(std::uint8_t v) : m_storage(v) {}
    Value(std::int16_t v) : m_storage(v) {}
    Value(std::uint16_t v) : m_storage(v) {}
    Value(std::int32_t v) : m_storage(v) {}
    Value(std::uint32_t v) : m_storage(v) {}
    Value(std::int64_t v) : m_storage(v) {}
    Value(std::uint64_t v) : m_storage(v) {}
    Value(float v) : m_storage(v) {}
    Value(double v) : m_storage(v) {}
    Value(std::string v) : m_storage(std::move(v)) {}
    Value(const char* v) : m_storage(std::string(v)) {}
    Value(EnumMember v) : m_storage(std::move(v)) {}
    Value(ObjectValue v) : m_storage(std::move(v)) {}

    bool IsNone() const noexcept { return std::holds_alternative<std::monostate>(m_storage); }
    // Numbers of any width; not booleans, not texts.
    bool IsNumber() const noexcept { return m_storage.index() >= 2 && m_storage.index() <= 11; }
    bool IsFloatingPoint() const noexcept {
        return std::holds_alternative<float>(m_storage) || std::holds_alternative<double>(m_storage);
    }
    template <typename T>
    bool Is() const noexcept {
        return std::holds_alternative<T>(m_storage);
    }
    template <typename T>
    const T* TryGet() const noexcept {
        return std::get_if<T>(&m_storage);
    }
    const Storage& Raw() const noexcept { return m_storage; }

    // The number as a double; nullopt for anything that is no number.
    std::optional<double> AsDouble() const noexcept;
    // The declared type of what is held; null for none.
    const DeclaredType* Type() const noexcept;
    // The object announcing its changes, when this is one.
    std::shared_ptr<IObservableValue> Observable() const noexcept;
    std::string ToText() const;

    friend bool operator==(const Value& a, const Value& b) noexcept;

private:
    Storage m_storage;
};

} // namespace Velostra::DebugMenu
