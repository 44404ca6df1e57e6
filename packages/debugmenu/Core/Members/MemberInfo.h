#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "packages/debugmenu/Core/Members/Attribute.h"
#include "packages/debugmenu/Core/Members/Value.h"

namespace Velostra::DebugMenu {

class BaseDebugClass;

enum class MemberKind { Field, Property, Method };

struct ParameterInfo {
    std::string Name;
    const DeclaredType* Type = nullptr;
};

// One declared member of a page, made by PageBuilder. The accessors take the page (null for a
// static member, where it is not used):
// - Get reads a field or a property (its getter runs);
// - Set writes a field or a property, and throws InvalidCastError for a value that is not of
//   the member's type (it converts nothing); empty for a property without a setter;
// - Invoke calls a method with one value per parameter: none gives a parameter its type's
//   default, a value that does not convert throws ArgumentError.
// An instance member given no page throws NullReferenceError.
struct MemberInfo {
    MemberKind Kind = MemberKind::Field;
    std::string DeclaringType; // "Velostra.DebugMenu.FpsDebugClass"
    std::string Name;
    const DeclaredType* Type = nullptr; // fields and properties
    bool IsStatic = false;
    bool HasSetter = false; // properties
    std::vector<ParameterInfo> Parameters; // methods, in declaration order
    AttributeList Attributes;              // in declaration order
    // The base class's declaration this member overrides, when it does.
    std::shared_ptr<const MemberInfo> Overridden;

    std::function<Value(BaseDebugClass*)> Get;
    std::function<void(BaseDebugClass*, const Value&)> Set;
    std::function<void(BaseDebugClass*, const std::vector<Value>&)> Invoke;
};

using MemberPtr = std::shared_ptr<const MemberInfo>;

// The members one page type declares: fields, then properties, then methods; within each kind
// the type's own members in declaration order, then the inherited ones.
struct PageDescriptor {
    std::string TypeName;
    std::vector<MemberPtr> Fields;
    std::vector<MemberPtr> Properties;
    std::vector<MemberPtr> Methods;

    // The first member of that name, fields first; null when none.
    MemberPtr Find(std::string_view name) const;
};

} // namespace Velostra::DebugMenu
