#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

// The game's component types that a data-only template (a creative's popup, packed by
// tools/bundlepack) may name, with the reference members a "TemplateLinks" may set on them.
// A type is registered without authored fields (any field fails the template); its
// references come from links. Registration is meant for start-up, on the main thread.
namespace TemplateTypes {

// Sets one member of `owner` from the objects a link's target names (one entry for a text
// target, one per path for a list; null where a path names nothing).
using Setter = std::function<void(Engine::Component& owner, const std::vector<const Engine::GameObject*>& targets)>;

struct Linkable {
    std::function<Engine::Component*(const Engine::GameObject&)> find; // the type's component on an object, or null
    std::map<std::string, std::pair<bool, Setter>, std::less<>> members; // name -> (a list?, setter)
    std::map<std::string, std::function<void(Engine::Component&)>, std::less<>> methods; // what a button may call
};

// The linkable type named `type`, or null.
const Linkable* Find(std::string_view type);
Linkable& Entry(const std::string& type);

// Adds the members of one type: Object, Transform, Component and Components, each by its
// member pointer, chained.
template <typename T>
class Members {
public:
    explicit Members(Linkable& linkable) : m_linkable(linkable) {}

    template <typename Owner>
    Members& Object(const std::string& name, Engine::Ref<Engine::GameObject> Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        return Single(name, [member](T& owner, const Engine::GameObject* target) {
            owner.*member = target ? Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(target)) : Engine::Ref<Engine::GameObject>();
        });
    }
    template <typename TTransform, typename Owner>
    Members& Transform(const std::string& name, Engine::Ref<TTransform> Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        return Single(name, [member](T& owner, const Engine::GameObject* target) {
            owner.*member = target ? Engine::Ref<TTransform>(dynamic_cast<TTransform*>(&const_cast<Engine::GameObject*>(target)->GetTransform()))
                                   : Engine::Ref<TTransform>();
        });
    }
    template <typename C, typename Owner>
    Members& Component(const std::string& name, Engine::Ref<C> Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        return Single(name, [member](T& owner, const Engine::GameObject* target) {
            owner.*member = target ? target->GetComponent<C>() : Engine::Ref<C>();
        });
    }
    template <typename C, typename Owner>
    Members& Components(const std::string& name, std::vector<Engine::Ref<C>> Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        m_linkable.members[name] = {true, [member](Engine::Component& owner, const std::vector<const Engine::GameObject*>& targets) {
                                        std::vector<Engine::Ref<C>> found;
                                        for (const Engine::GameObject* target : targets)
                                            found.push_back(target ? target->GetComponent<C>() : Engine::Ref<C>());
                                        static_cast<Owner&>(static_cast<T&>(owner)).*member = std::move(found);
                                    }};
        return *this;
    }

    // A member set by `set` from the object found (null when none).
    Members& Custom(const std::string& name, std::function<void(T&, const Engine::GameObject*)> set) { return Single(name, std::move(set)); }

    // A method a template's button may call ("calls").
    Members& Method(const std::string& name, std::function<void(T&)> call) {
        m_linkable.methods[name] = [call = std::move(call)](Engine::Component& owner) { call(static_cast<T&>(owner)); };
        return *this;
    }

private:
    template <typename F>
    Members& Single(const std::string& name, F set) {
        m_linkable.members[name] = {false, [set = std::move(set)](Engine::Component& owner, const std::vector<const Engine::GameObject*>& targets) {
                                        set(static_cast<T&>(owner), targets.empty() ? nullptr : targets.front());
                                    }};
        return *this;
    }
    Linkable& m_linkable;
};

// Registers T as `type` with `registry` (kept when the name is there already) and makes it
// linkable; returns its members to add to.
template <typename T>
Members<T> Add(Engine::AssetComponentRegistry& registry, const std::string& type) {
    if (!registry.Contains(type))
        registry.Register<T>(type, [type](T&, const Engine::Json& fields, const Engine::AssetResolver&) {
            for (const auto& [key, value] : fields.items())
                if (key != "type") throw Engine::FormatError("\"" + type + "\" takes no field \"" + key + "\"; its references are links");
        });
    Linkable& linkable = Entry(type);
    linkable.find = [](const Engine::GameObject& object) -> Engine::Component* { return object.GetComponent<T>().Get(); };
    return Members<T>(linkable);
}

// Registers "TemplateLinks" with `registry` (once) and the engine parts templates link
// without fields of their own: "BehaviorTreeYieldInstruction" (ticks at the end of each frame),
// "StartRunner", "OnEnableRunner", "ComponentBehaviorTreeRunner" (started by code; m_tree: the
// first tree on the target; m_runInstruction) and
// "ButtonRunner" (m_button, m_tree, m_runInstruction), "ActivationEffect" and "DeactivationEffect"
// (m_target) and "Slider" ("interactable"; links fillRect and handleRect, the target's
// rectangle; range 0 to 1).
void RegisterCommon(Engine::AssetComponentRegistry& registry);

} // namespace TemplateTypes

// The references of a data-only template's game components, set when the copy wakes: put it
// first on the template's root, so that it wakes before every other part.
// "links": [{"object": path of the owner ("" the root), "component": a linkable type,
// "member": one of its members, "target": a path (a list member: an array of paths)}], paths
// below the root as "a/b". Read: an unknown type or member, or a target of the wrong kind, is
// a FormatError naming the link. Awake: each link sets its member on the owner's component
// (a path naming nothing gives an empty reference); an owner object or component missing is
// logged as a warning and its link skipped.
// "calls": [{"button": path of an object with a Button, "object", "component", "method": a
// method the type offers}]: each click of the button calls the method on the owner's
// component while both exist (checked and found as links are). The clicks are heard while the
// links component lives.
class TemplateLinks final : public Engine::Behaviour {
public:
    struct Link {
        std::string object;
        std::string component;
        std::string member;
        std::vector<std::string> targets;
        bool list = false;
    };
    struct Call {
        std::string button;
        std::string object;
        std::string component;
        std::string method;
    };
    std::vector<Link> m_links;
    std::vector<Call> m_calls;

    TemplateLinks() = default;
    TemplateLinks(const TemplateLinks& other) : Engine::Behaviour(other), m_links(other.m_links), m_calls(other.m_calls) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<TemplateLinks>(*this); }

    // The entries of a "links" and a "calls" array, checked as above.
    static std::vector<Link> Read(const Engine::Json& links);
    static std::vector<Call> ReadCalls(const Engine::Json& calls);

protected:
    void Awake() override;

private:
    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::Runtime
