#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Di/TypeName.h"
#include "packages/debugmenu/Core/Attributes/BaseDebugAttribute.h"
#include "packages/debugmenu/Core/Members/MemberInfo.h"
#include "packages/debugmenu/Core/Members/ValueTraits.h"
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

// A page's members, declared once in its Describe():
//
//   static const PageDescriptor& Describe() {
//       static const PageDescriptor descriptor = PageBuilder<LivesPage>()
//           .Field(HEX_DEBUG_MEMBER(LivesPage::m_lives), DebugValue("Lives amount", "", "Economy", "Lives"))
//           .Property(HEX_DEBUG_MEMBER(LivesPage::Level), &LivesPage::SetLevel, DebugValue("Level", "", "Economy"))
//           .Method(HEX_DEBUG_MEMBER(LivesPage::AddLives), Params("amount"), DebugMethod("Add lives", "", "Economy", "Lives"))
//           .Inherit(BasePage::Describe())
//           .Build();
//       return descriptor;
//   }
//
// Records are kept in the order given. Fields take a member pointer, StaticField a pointer to
// a static; a property takes a getter (a const member function, or a plain function for a
// static property) and optionally a setter; a method is a member function or a plain function,
// with one name per parameter. A member of the type's own with the name of an inherited one of
// the same kind overrides it: the inherited one is dropped and its records count for look-ups
// with inherit. A DebugValue or DebugMethod without a tab name throws ArgumentError.
namespace Velostra::DebugMenu {

namespace Detail {

constexpr std::string_view MemberNameOf(std::string_view spelled) noexcept {
    const auto colon = spelled.rfind(':');
    return colon == std::string_view::npos ? spelled : spelled.substr(colon + 1);
}

template <typename F>
struct CallableTraits;
template <typename R, typename C, typename... A>
struct CallableTraits<R (C::*)(A...)> {
    using Result = R;
    using Owner = C;
    using Arguments = std::tuple<std::decay_t<A>...>;
};
template <typename R, typename C, typename... A>
struct CallableTraits<R (C::*)(A...) const> : CallableTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct CallableTraits<R (C::*)(A...) noexcept> : CallableTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct CallableTraits<R (C::*)(A...) const noexcept> : CallableTraits<R (C::*)(A...)> {};
template <typename R, typename... A>
struct CallableTraits<R (*)(A...)> {
    using Result = R;
    using Owner = void;
    using Arguments = std::tuple<std::decay_t<A>...>;
};
template <typename R, typename... A>
struct CallableTraits<R (*)(A...) noexcept> : CallableTraits<R (*)(A...)> {};

template <typename T>
bool HoldsExactly(const Value& value) noexcept {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        return value.Is<FixedWidth<T>>();
    else if constexpr (std::is_floating_point_v<T>)
        return value.Is<T>();
    else
        return value.Type() == &TypeOf<T>();
}

// The value as exactly T: the member accessors convert nothing.
template <typename T>
T Exactly(const Value& value, const std::string& member) {
    const bool nullObject = !ValueTraits<T>::IsValueType && !std::is_same_v<T, std::string> && value.IsNone();
    if (HoldsExactly<T>(value) || nullObject)
        if (auto held = ValueTraits<T>::FromValue(value)) return std::move(*held);
    throw Engine::InvalidCastError("The value '" + value.ToText() + "' is not of the type " + TypeOf<T>().Name +
                                   " of " + member + ".");
}

// One argument of a method: none (or missing) gives the type's default.
template <typename T>
T Argument(const std::vector<Value>& arguments, std::size_t index, const ParameterInfo& parameter) {
    if (index >= arguments.size() || arguments[index].IsNone()) {
        if constexpr (std::is_default_constructible_v<T>)
            return T{};
        else
            throw Engine::ArgumentNullError("The parameter " + parameter.Name + " needs a value.");
    }
    if (auto converted = ValueTraits<T>::FromValue(arguments[index])) return std::move(*converted);
    throw Engine::ArgumentError("The value '" + arguments[index].ToText() + "' cannot be converted to the type " +
                                TypeOf<T>().Name + " of the parameter " + parameter.Name + ".");
}

} // namespace Detail

#define HEX_DEBUG_MEMBER(m) ::Velostra::DebugMenu::Detail::MemberNameOf(#m), &m

template <typename Record>
concept DebugRecord = std::is_base_of_v<Attribute, std::decay_t<Record>>;

template <std::size_t N>
struct ParameterNames {
    std::array<std::string_view, N> Names;
};

template <typename... S>
ParameterNames<sizeof...(S)> Params(S... names) {
    return {{std::string_view(names)...}};
}

template <typename Page>
class PageBuilder final {
public:
    PageBuilder() : m_typeName(Detail::DottedName(Engine::TypeNameOf<Page>())) {
        static_assert(std::is_base_of_v<BaseDebugClass, Page>, "a debug page derives from BaseDebugClass");
    }

    template <typename T, typename Owner, DebugRecord... R>
    PageBuilder& Field(std::string_view name, T Owner::*field, R&&... records) {
        static_assert(std::is_base_of_v<Owner, Page>);
        auto member = NewMember(m_fields, MemberKind::Field, name, std::forward<R>(records)...);
        member->Type = &TypeOf<T>();
        const std::string id = member->DeclaringType + "." + member->Name;
        member->Get = [field](BaseDebugClass* page) { return ValueTraits<T>::ToValue(Self(page).*field); };
        member->Set = [field, id](BaseDebugClass* page, const Value& value) {
            Self(page).*field = Detail::Exactly<T>(value, id);
        };
        return *this;
    }

    template <typename T, DebugRecord... R>
    PageBuilder& StaticField(std::string_view name, T* field, R&&... records) {
        auto member = NewMember(m_fields, MemberKind::Field, name, std::forward<R>(records)...);
        member->Type = &TypeOf<T>();
        member->IsStatic = true;
        const std::string id = member->DeclaringType + "." + member->Name;
        member->Get = [field](BaseDebugClass*) { return ValueTraits<T>::ToValue(*field); };
        member->Set = [field, id](BaseDebugClass*, const Value& value) { *field = Detail::Exactly<T>(value, id); };
        return *this;
    }

    template <typename Getter, DebugRecord... R>
    PageBuilder& Property(std::string_view name, Getter getter, R&&... records) {
        AddProperty(name, getter, std::forward<R>(records)...);
        return *this;
    }

    template <typename Getter, typename Setter, DebugRecord... R>
        requires(!DebugRecord<Setter>)
    PageBuilder& Property(std::string_view name, Getter getter, Setter setter, R&&... records) {
        MemberInfo& member = AddProperty(name, getter, std::forward<R>(records)...);
        using T = std::remove_cvref_t<typename Detail::CallableTraits<Getter>::Result>;
        using Argument = std::tuple_element_t<0, typename Detail::CallableTraits<Setter>::Arguments>;
        static_assert(std::is_same_v<T, Argument>, "the setter takes the getter's type");
        member.HasSetter = true;
        const std::string id = member.DeclaringType + "." + member.Name;
        member.Set = [setter, id](BaseDebugClass* page, const Value& value) {
            Call(setter, page, Detail::Exactly<T>(value, id));
        };
        return *this;
    }

    template <typename F, std::size_t N, DebugRecord... R>
    PageBuilder& Method(std::string_view name, F method, ParameterNames<N> parameters, R&&... records) {
        using Arguments = typename Detail::CallableTraits<F>::Arguments;
        static_assert(std::tuple_size_v<Arguments> == N, "name every parameter of the method, and no more");
        auto member = NewMember(m_methods, MemberKind::Method, name, std::forward<R>(records)...);
        member->IsStatic = !std::is_member_function_pointer_v<F>;
        SetParameters<Arguments>(*member, parameters, std::make_index_sequence<N>{});
        auto described = std::make_shared<std::vector<ParameterInfo>>(member->Parameters);
        member->Invoke = [method, described](BaseDebugClass* page, const std::vector<Value>& arguments) {
            InvokeWith<Arguments>(method, page, arguments, *described, std::make_index_sequence<N>{});
        };
        return *this;
    }

    template <typename F, DebugRecord... R>
    PageBuilder& Method(std::string_view name, F method, R&&... records) {
        return Method(name, method, ParameterNames<0>{}, std::forward<R>(records)...);
    }

    PageBuilder& Inherit(const PageDescriptor& base) {
        m_inherited.push_back(&base);
        return *this;
    }

    PageDescriptor Build() const {
        PageDescriptor descriptor;
        descriptor.TypeName = m_typeName;
        Merge(descriptor.Fields, m_fields, &PageDescriptor::Fields);
        Merge(descriptor.Properties, m_properties, &PageDescriptor::Properties);
        Merge(descriptor.Methods, m_methods, &PageDescriptor::Methods);
        return descriptor;
    }

private:
    using OwnList = std::vector<std::shared_ptr<MemberInfo>>;

    static Page& Self(BaseDebugClass* page) {
        return static_cast<Page&>(Engine::Deref(page, "The page of an instance member"));
    }

    template <typename F, typename... A>
    static decltype(auto) Call(F function, BaseDebugClass* page, A&&... arguments) {
        if constexpr (std::is_member_function_pointer_v<F>)
            return (Self(page).*function)(std::forward<A>(arguments)...);
        else
            return function(std::forward<A>(arguments)...);
    }

    template <typename Arguments, typename F, std::size_t... I>
    static void InvokeWith(F method, BaseDebugClass* page, const std::vector<Value>& arguments,
                           const std::vector<ParameterInfo>& parameters, std::index_sequence<I...>) {
        // Every argument is converted before the call, so a bad one calls nothing.
        std::tuple<std::tuple_element_t<I, Arguments>...> converted{
            Detail::Argument<std::tuple_element_t<I, Arguments>>(arguments, I, parameters[I])...};
        (void)arguments;
        (void)parameters;
        Call(method, page, std::move(std::get<I>(converted))...);
        (void)converted;
    }

    template <typename Arguments, std::size_t N, std::size_t... I>
    static void SetParameters(MemberInfo& member, const ParameterNames<N>& names, std::index_sequence<I...>) {
        member.Parameters = {ParameterInfo{std::string(names.Names[I]), &TypeOf<std::tuple_element_t<I, Arguments>>()}...};
    }

    template <typename Getter, DebugRecord... R>
    MemberInfo& AddProperty(std::string_view name, Getter getter, R&&... records) {
        using T = std::remove_cvref_t<typename Detail::CallableTraits<Getter>::Result>;
        auto member = NewMember(m_properties, MemberKind::Property, name, std::forward<R>(records)...);
        member->Type = &TypeOf<T>();
        member->IsStatic = !std::is_member_function_pointer_v<Getter>;
        member->Get = [getter](BaseDebugClass* page) { return ValueTraits<T>::ToValue(Call(getter, page)); };
        return *member;
    }

    template <DebugRecord... R>
    std::shared_ptr<MemberInfo> NewMember(OwnList& list, MemberKind kind, std::string_view name, R&&... records) {
        auto member = std::make_shared<MemberInfo>();
        member->Kind = kind;
        member->DeclaringType = m_typeName;
        member->Name = std::string(name);
        (member->Attributes.push_back(std::make_shared<const std::decay_t<R>>(std::forward<R>(records))), ...);
        for (const auto& record : member->Attributes)
            if (const auto* declared = dynamic_cast<const BaseDebugAttribute*>(record.get());
                declared && declared->TabName.empty())
                throw Engine::ArgumentError("The debug member " + m_typeName + "." + member->Name + " has no tab name.");
        list.push_back(member);
        return member;
    }

    void Merge(std::vector<MemberPtr>& into, const OwnList& own, std::vector<MemberPtr> PageDescriptor::*kind) const {
        std::vector<std::shared_ptr<MemberInfo>> made;
        for (const auto& member : own) made.push_back(std::make_shared<MemberInfo>(*member));
        std::vector<MemberPtr> inherited;
        for (const PageDescriptor* base : m_inherited)
            for (const auto& member : base->*kind) {
                bool overridden = false;
                for (auto& mine : made)
                    if (mine->Name == member->Name && !mine->Overridden) {
                        mine->Overridden = member;
                        overridden = true;
                        break;
                    }
                if (!overridden) inherited.push_back(member);
            }
        into.assign(made.begin(), made.end());
        into.insert(into.end(), inherited.begin(), inherited.end());
    }

    std::string m_typeName;
    OwnList m_fields;
    OwnList m_properties;
    OwnList m_methods;
    std::vector<const PageDescriptor*> m_inherited;
};

} // namespace Velostra::DebugMenu
