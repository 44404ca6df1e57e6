#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Event.h"
#include "packages/debugmenu/Core/Items/IObservableValue.h"
#include "packages/debugmenu/Core/Members/DebugMenuReflectionHelper.h"
#include "packages/debugmenu/Core/Members/MemberInfo.h"
#include "packages/debugmenu/Core/Members/ValueTraits.h"

namespace Velostra::DebugMenu {

// A value that announces its changes, kept in step with a member of its owner (held weakly;
// none for a static member). A member marked DebugValue that holds one becomes an
// ObservableDebugValue.
class BaseObservableValue {
public:
    BaseObservableValue(MemberPtr member, std::weak_ptr<BaseDebugClass> instance)
        : m_memberInfo(std::move(member)), m_instance(std::move(instance)) {}
    virtual ~BaseObservableValue() = default;

protected:
    // What the member holds; none without a member or once the owner is gone.
    DebugMenu::Value ReadMember() const;
    void WriteMember(const DebugMenu::Value& value) const;

    MemberPtr m_memberInfo;
    std::weak_ptr<BaseDebugClass> m_instance;
};

// - TypedValue set: an equal value does nothing; otherwise it is kept, written to the member,
//   then ValueChanged and the untyped event are raised.
// - SetValue (untyped): the value converted to T, or T's default when it does not convert.
// - Refresh: the member read, passed to SetValue when it differs.
template <typename T>
class ObservableValue final : public BaseObservableValue, public IObservableValue, public IRefreshable {
public:
    using BaseObservableValue::BaseObservableValue;

    Engine::Event<const T&>& ValueChanged() noexcept { return m_typedEvent; }
    const T& TypedValue() const noexcept { return m_value; }
    void SetTypedValue(T value) {
        if (value == m_value) return;
        m_value = std::move(value);
        WriteMember(ValueTraits<T>::ToValue(m_value));
        m_typedEvent.Invoke(m_value);
        m_valueChangedEvent.Invoke(ValueTraits<T>::ToValue(m_value));
    }

    Engine::Event<const DebugMenu::Value&>& ValueChangedEvent() override { return m_valueChangedEvent; }
    DebugMenu::Value Value() const override { return ValueTraits<T>::ToValue(m_value); }
    void SetValue(const DebugMenu::Value& value) override {
        std::optional<T> converted = ValueTraits<T>::FromValue(value);
        SetTypedValue(converted ? std::move(*converted) : T{});
    }
    void Refresh() override {
        DebugMenu::Value read = ReadMember();
        if (!(read == Value())) SetValue(read);
    }

private:
    Engine::Event<const T&> m_typedEvent;
    T m_value{};
    Engine::Event<const DebugMenu::Value&> m_valueChangedEvent;
};

// As ObservableValue<std::string>, but every set announces, equal or not; an untyped set of
// none is ignored, any other value is set as its text.
class ObservableString final : public BaseObservableValue, public IObservableValue, public IRefreshable {
public:
    using BaseObservableValue::BaseObservableValue;

    Engine::Event<const std::string&>& ValueChanged() noexcept { return m_typedEvent; }
    const std::string& TypedValue() const noexcept { return m_value; }
    void SetTypedValue(std::string value);

    Engine::Event<const DebugMenu::Value&>& ValueChangedEvent() override { return m_valueChangedEvent; }
    DebugMenu::Value Value() const override { return DebugMenu::Value(m_value); }
    void SetValue(const DebugMenu::Value& value) override;
    void Refresh() override;

private:
    Engine::Event<const std::string&> m_typedEvent;
    std::string m_value;
    Engine::Event<const DebugMenu::Value&> m_valueChangedEvent;
};

} // namespace Velostra::DebugMenu
