#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Scenes/Component.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Object.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Checks of the engine binding rules, shared by the binding families' tests.
namespace BehaviorTree::Engine::Testing {

// The reads and writes of the recording properties of one test, in order ("read name",
// "write name").
struct AccessLog {
    std::vector<std::string> entries;
    void Clear() { entries.clear(); }
};

// A stored property that logs every access.
template <typename T> class RecordingProperty final : public IStateProperty<T> {
public:
    RecordingProperty(std::shared_ptr<AccessLog> log, std::string name, T value)
        : m_log(std::move(log)), m_name(std::move(name)), m_value(std::move(value)) {}

    T Value() const override {
        m_log->entries.push_back("read " + m_name);
        return m_value;
    }
    void SetValue(T value) override {
        m_log->entries.push_back("write " + m_name);
        m_value = std::move(value);
    }
    // Changes the value without logging.
    void Set(T value) { m_value = std::move(value); }

private:
    std::shared_ptr<AccessLog> m_log;
    std::string m_name;
    T m_value;
};

template <typename T>
std::shared_ptr<RecordingProperty<T>> Record(const std::shared_ptr<AccessLog>& log, std::string name, T value) {
    return std::make_shared<RecordingProperty<T>>(log, std::move(name), std::move(value));
}

// Destroys the target: a component with its whole scene object (a transform cannot go alone).
template <typename T> void DestroyTarget(const ::Engine::Ref<T>& object) {
    if constexpr (std::is_base_of_v<::Engine::Component, T>)
        ::Engine::Object::DestroyImmediate(&object->GetGameObject());
    else
        ::Engine::Object::DestroyImmediate(object.Owner());
    ASSERT_TRUE(object.IsDestroyed());
}

// Every way of naming no target: a fixed empty handle, a held empty handle, no property.
template <typename T> std::vector<std::pair<const char*, Arg<::Engine::Ref<T>>>> MissingTargets() {
    return {{"fixed empty", ::Engine::Ref<T>()},
            {"held empty", Arg<::Engine::Ref<T>>(std::make_shared<RecordingProperty<::Engine::Ref<T>>>(
                               std::make_shared<AccessLog>(), "target", ::Engine::Ref<T>()))},
            {"no property", Arg<::Engine::Ref<T>>::FromProperty(nullptr)}};
}

// One read-write view member over targets of type T. `make` makes a fresh live target;
// `get` and `set` reach the setting as other code does; `first` and `second` are two
// different values that the engine keeps as written.
template <typename V, typename T> struct ViewRules {
    std::function<std::shared_ptr<IStateProperty<V>>(Arg<::Engine::Ref<T>>)> build;
    std::function<::Engine::Ref<T>()> make;
    std::function<V(T&)> get;
    std::function<void(T&, V)> set;
    V first;
    V second;
};

// A computed member: `change` alters the object so that the value reads differently.
template <typename V, typename T> struct ComputedRules {
    std::function<std::shared_ptr<IReadOnlyStateProperty<V>>(Arg<::Engine::Ref<T>>)> build;
    std::function<::Engine::Ref<T>()> make;
    std::function<V(T&)> get;
    std::function<void(T&)> change;
};

// A missing target fails at the access, with the missing-object error, and not when built.
template <typename T, typename Access> void ExpectMissingTargetFailsAtAccess(const Access& buildAndAccess) {
    for (auto& [what, target] : MissingTargets<T>()) {
        SCOPED_TRACE(what);
        buildAndAccess(target);
    }
}

template <typename V, typename T> void ExpectViewRules(const ViewRules<V, T>& rules) {
    // Fixed target: a write reaches the object, a change by other code shows at the next read.
    {
        SCOPED_TRACE("fixed target");
        ::Engine::Ref<T> object = rules.make();
        auto view = rules.build(object);
        view->SetValue(rules.first);
        EXPECT_EQ(rules.get(*object), rules.first);
        EXPECT_EQ(view->Value(), rules.first);
        rules.set(*object, rules.second);
        EXPECT_EQ(view->Value(), rules.second) << "nothing is cached";
    }
    // Held target: read at every access, once; switched between two writes.
    {
        SCOPED_TRACE("held target");
        auto log = std::make_shared<AccessLog>();
        ::Engine::Ref<T> one = rules.make();
        ::Engine::Ref<T> two = rules.make();
        rules.set(*one, rules.second);
        rules.set(*two, rules.second);
        auto target = Record(log, "target", one);
        auto view = rules.build(target);
        EXPECT_TRUE(log->entries.empty()) << "nothing is read while built";
        view->SetValue(rules.first);
        target->Set(two);
        view->SetValue(rules.first);
        EXPECT_EQ(log->entries, (std::vector<std::string>{"read target", "read target"}));
        EXPECT_EQ(rules.get(*one), rules.first);
        EXPECT_EQ(rules.get(*two), rules.first) << "the second write goes to the switched target";
        rules.set(*two, rules.second);
        log->Clear();
        EXPECT_EQ(view->Value(), rules.second);
        EXPECT_EQ(log->entries, (std::vector<std::string>{"read target"}));
    }
    {
        SCOPED_TRACE("missing target");
        ExpectMissingTargetFailsAtAccess<T>([&](const Arg<::Engine::Ref<T>>& target) {
            std::shared_ptr<IStateProperty<V>> view;
            ASSERT_NO_THROW(view = rules.build(target));
            EXPECT_THROW(view->Value(), ::Engine::MissingObjectError);
            EXPECT_THROW(view->SetValue(rules.first), ::Engine::MissingObjectError);
        });
    }
    {
        SCOPED_TRACE("destroyed target");
        ::Engine::Ref<T> object = rules.make();
        auto fixed = rules.build(object);
        auto held = rules.build(Record(std::make_shared<AccessLog>(), "target", object));
        DestroyTarget(object);
        EXPECT_THROW(fixed->Value(), ::Engine::DestroyedObjectError);
        EXPECT_THROW(fixed->SetValue(rules.first), ::Engine::DestroyedObjectError);
        EXPECT_THROW(held->Value(), ::Engine::DestroyedObjectError);
    }
}

template <typename V, typename T> void ExpectComputedRules(const ComputedRules<V, T>& rules) {
    {
        SCOPED_TRACE("fixed and held target");
        auto log = std::make_shared<AccessLog>();
        ::Engine::Ref<T> one = rules.make();
        ::Engine::Ref<T> two = rules.make();
        rules.change(*two);
        auto fixed = rules.build(one);
        auto target = Record(log, "target", one);
        auto held = rules.build(target);
        EXPECT_EQ(fixed->Value(), rules.get(*one));
        EXPECT_EQ(held->Value(), rules.get(*one));
        rules.change(*one);
        EXPECT_EQ(fixed->Value(), rules.get(*one)) << "nothing is cached";
        target->Set(two);
        EXPECT_EQ(held->Value(), rules.get(*two));
        EXPECT_EQ(log->entries, (std::vector<std::string>{"read target", "read target"}));
    }
    {
        SCOPED_TRACE("missing target");
        ExpectMissingTargetFailsAtAccess<T>([&](const Arg<::Engine::Ref<T>>& target) {
            std::shared_ptr<IReadOnlyStateProperty<V>> property;
            ASSERT_NO_THROW(property = rules.build(target));
            EXPECT_THROW(property->Value(), ::Engine::MissingObjectError);
        });
    }
    {
        SCOPED_TRACE("destroyed target");
        ::Engine::Ref<T> object = rules.make();
        auto property = rules.build(object);
        DestroyTarget(object);
        EXPECT_THROW(property->Value(), ::Engine::DestroyedObjectError);
    }
}

} // namespace BehaviorTree::Engine::Testing
