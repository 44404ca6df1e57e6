/*
 * Lets template data name components, their reference members and their methods by text, and
 * connects them when the object wakes. RegisterCommon fills one table of linkable types, shared by
 * the whole process. Read and ReadCalls check the parsed entries against that table, and Awake
 * looks each entry up again to run its setter or connect its click. A type must therefore be
 * registered before a template naming it is read. Malformed data throws while reading, whereas an
 * owner or button absent from the hierarchy only costs a warning and that one entry.
 */
#include "game/Sources/Runtime/System/Templates/TemplateLinks.h"

#include "engine/Core/Log.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"
#include "packages/behaviortree-engine/Core/Runners/OnEnableRunner.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

namespace TemplateTypes {
namespace {

// Built at first use, so registration works whichever caller comes first. A std::map keeps its
// elements in place as it grows, so the reference held by Members and the pointers from Find stay
// valid while further types are added. The transparent std::less<> lets Find search with a
// string_view without building a string. Nothing here locks the table.
std::map<std::string, Linkable, std::less<>>& Table() {
    static std::map<std::string, Linkable, std::less<>> table;
    return table;
}

} // namespace

const Linkable* Find(std::string_view type) {
    const auto found = Table().find(type);
    return found == Table().end() ? nullptr : &found->second;
}

// Creates an empty entry when the type is new and otherwise returns the existing one, so adding a
// type a second time extends its members instead of dropping them. A new entry has no find
// function until Add sets it.
Linkable& Entry(const std::string& type) { return Table()[type]; }

// May run again, also with another registry: the table entries are overwritten with equal ones,
// and each component name is registered only where the registry lacks it.
void RegisterCommon(Engine::AssetComponentRegistry& registry) {
    using BehaviorTree::Engine::BaseRunner;
    Add<BehaviorTree::Engine::BehaviorTreeYieldInstruction>(registry, "BehaviorTreeYieldInstruction");
    Add<BehaviorTree::Engine::StartRunner>(registry, "StartRunner")
        .Component("m_tree", &BehaviorTree::Engine::StartRunner::m_tree)
        .Component("m_runInstruction", &BaseRunner::m_runInstruction);
    Add<BehaviorTree::Engine::OnEnableRunner>(registry, "OnEnableRunner")
        .Component("m_tree", &BehaviorTree::Engine::OnEnableRunner::m_tree)
        .Component("m_runInstruction", &BaseRunner::m_runInstruction);
    Add<BehaviorTree::Engine::ComponentBehaviorTreeRunner>(registry, "ComponentBehaviorTreeRunner")
        .Component("m_tree", &BehaviorTree::Engine::ComponentBehaviorTreeRunner::m_tree)
        .Component("m_runInstruction", &BaseRunner::m_runInstruction);
    Add<BehaviorTree::Engine::ButtonRunner>(registry, "ButtonRunner")
        .Component("m_button", &BehaviorTree::Engine::ButtonRunner::m_button)
        .Component("m_tree", &BehaviorTree::Engine::ButtonRunner::m_tree)
        .Component("m_runInstruction", &BaseRunner::m_runInstruction);
    // Gives an empty reference both for a missing object and for one whose transform is not a
    // RectTransform, since the dynamic_cast then yields null. The const_cast is needed because
    // setters receive const objects while the reference is to a mutable one.
    const auto rectOf = [](const Engine::GameObject* target) {
        return target ? Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&const_cast<Engine::GameObject*>(target)->GetTransform()))
                      : Engine::Ref<Engine::RectTransform>();
    };
    Add<Effects::ActivationEffect>(registry, "ActivationEffect").Object("m_target", &Effects::ActivationEffect::m_target);
    Add<Effects::DeactivationEffect>(registry, "DeactivationEffect").Object("m_target", &Effects::DeactivationEffect::m_target);
    // The slider takes "interactable" (default true) besides its links.
    if (!registry.Contains("Slider"))
        registry.Register<Engine::Slider>("Slider", [](Engine::Slider& slider, const Engine::Json& fields, const Engine::AssetResolver&) {
            for (const auto& [key, value] : fields.items()) {
                if (key == "type") continue;
                if (key != "interactable" || !value.is_boolean()) throw Engine::FormatError("\"Slider\" takes only \"interactable\" (a bool)");
                slider.SetInteractable(value.get<bool>());
            }
        });
    // Add finds "Slider" registered already and keeps that parser, only making the type linkable.
    // Were Add to run first, its own parser would be installed, and that one refuses every field
    // except "type", so "interactable" would fail.
    Add<Engine::Slider>(registry, "Slider")
        .Custom("fillRect", [rectOf](Engine::Slider& slider, const Engine::GameObject* target) { slider.SetFillRect(rectOf(target)); })
        .Custom("handleRect", [rectOf](Engine::Slider& slider, const Engine::GameObject* target) { slider.SetHandleRect(rectOf(target)); });
    if (registry.Contains("TemplateLinks")) return;
    registry.Register<TemplateLinks>("TemplateLinks", [](TemplateLinks& links, const Engine::Json& fields, const Engine::AssetResolver&) {
        for (const auto& [key, value] : fields.items())
            if (key != "type" && key != "links" && key != "calls") throw Engine::FormatError("\"TemplateLinks\" takes no field \"" + key + "\"");
        // Both arrays are optional; an absent one leaves its list empty.
        if (const auto found = fields.find("links"); found != fields.end()) links.m_links = TemplateLinks::Read(*found);
        if (const auto found = fields.find("calls"); found != fields.end()) links.m_calls = TemplateLinks::ReadCalls(*found);
    });
}

} // namespace TemplateTypes

namespace {

// A missing key reads as empty text rather than an error, so leaving out "object" means the root
// itself. An omitted component, member or method is left to the table lookups that follow.
std::string Text(const Engine::Json& link, const char* key, const std::string& where) {
    const auto found = link.find(key);
    if (found == link.end()) return {};
    if (!found->is_string()) throw Engine::FormatError(where + ": \"" + key + "\" must be a text");
    return found->get<std::string>();
}

} // namespace

std::vector<TemplateLinks::Link> TemplateLinks::Read(const Engine::Json& links) {
    if (!links.is_array()) throw Engine::FormatError("\"links\" must be an array");
    std::vector<Link> read;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Engine::Json& entry = links[i];
        // Positions count from 0, so "link 2" in a message is the third entry. The first bad entry
        // throws, and none of the array is kept.
        const std::string where = "link " + std::to_string(i);
        if (!entry.is_object()) throw Engine::FormatError(where + " must be an object");
        for (const auto& [key, value] : entry.items())
            if (key != "object" && key != "component" && key != "member" && key != "target")
                throw Engine::FormatError(where + ": unknown field \"" + key + "\"");
        Link link;
        link.object = Text(entry, "object", where);
        link.component = Text(entry, "component", where);
        link.member = Text(entry, "member", where);
        const TemplateTypes::Linkable* type = TemplateTypes::Find(link.component);
        if (!type) throw Engine::FormatError(where + ": \"" + link.component + "\" is no linkable component type");
        const auto member = type->members.find(link.member);
        if (member == type->members.end())
            throw Engine::FormatError(where + ": \"" + link.component + "\" has no member \"" + link.member + "\"");
        // The registered member, not the data, decides whether a list is expected. The slider's
        // "fillRect" is single, so "a/b" is accepted and stored as a list of one path, while
        // ["a/b"] is refused.
        link.list = member->second.first;
        const auto target = entry.find("target");
        if (target == entry.end()) throw Engine::FormatError(where + ": no \"target\"");
        if (link.list) {
            if (!target->is_array()) throw Engine::FormatError(where + ": the target of a list must be an array of paths");
            // An empty array passes and later sets the member to an empty list.
            for (const Engine::Json& path : *target) {
                if (!path.is_string()) throw Engine::FormatError(where + ": the target of a list must be an array of paths");
                link.targets.push_back(path.get<std::string>());
            }
        } else {
            if (!target->is_string()) throw Engine::FormatError(where + ": the target must be a path");
            link.targets.push_back(target->get<std::string>());
        }
        read.push_back(std::move(link));
    }
    return read;
}

std::vector<TemplateLinks::Call> TemplateLinks::ReadCalls(const Engine::Json& calls) {
    if (!calls.is_array()) throw Engine::FormatError("\"calls\" must be an array");
    std::vector<Call> read;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Engine::Json& entry = calls[i];
        const std::string where = "call " + std::to_string(i);
        if (!entry.is_object()) throw Engine::FormatError(where + " must be an object");
        for (const auto& [key, value] : entry.items())
            if (key != "button" && key != "object" && key != "component" && key != "method")
                throw Engine::FormatError(where + ": unknown field \"" + key + "\"");
        // The values must follow the field order of Call: all four are strings, so a swapped pair
        // would still compile.
        Call call{Text(entry, "button", where), Text(entry, "object", where), Text(entry, "component", where), Text(entry, "method", where)};
        const TemplateTypes::Linkable* type = TemplateTypes::Find(call.component);
        if (!type) throw Engine::FormatError(where + ": \"" + call.component + "\" is no linkable component type");
        // RegisterCommon adds members but no methods; a type becomes callable here only through
        // Members::Method.
        if (!type->methods.count(call.method))
            throw Engine::FormatError(where + ": \"" + call.component + "\" has no method \"" + call.method + "\"");
        read.push_back(std::move(call));
    }
    return read;
}

void TemplateLinks::Awake() {
    const Engine::GameObject& root = GetGameObject();
    for (const Link& link : m_links) {
        // Read checked the type and the member, against the same table.
        const TemplateTypes::Linkable* type = TemplateTypes::Find(link.component);
        // Without a type the iterator is value-initialized and belongs to no map, so the next line
        // must test the type before comparing with end().
        const auto member = type ? type->members.find(link.member) : decltype(type->members.find(link.member)){};
        const bool known = type && member != type->members.end();
        const Engine::GameObject* owner = SolVendar::LiveOpsSdk::PopupObjectBelow(root, link.object);
        Engine::Component* component = known && owner ? type->find(*owner) : nullptr;
        if (!component) {
            Engine::Log::Warning("The template link of {}.{} in '{}' finds no {} at '{}'.", link.component, link.member, root.Name(),
                                 link.component, link.object);
            continue;
        }
        std::vector<const Engine::GameObject*> targets;
        // A path that finds nothing still adds a null, which keeps list positions in step with the
        // paths: "a", a missing path and "b" give an object, null and an object.
        for (const std::string& path : link.targets) targets.push_back(SolVendar::LiveOpsSdk::PopupObjectBelow(root, path));
        // The setter casts the component to its type unchecked. This holds because the find
        // function of the same table entry supplied it.
        member->second.second(*component, targets);
    }
    for (const Call& call : m_calls) {
        const TemplateTypes::Linkable* type = TemplateTypes::Find(call.component);
        const auto method = type ? type->methods.find(call.method) : decltype(type->methods.find(call.method)){};
        const bool known = type && method != type->methods.end();
        const Engine::GameObject* owner = SolVendar::LiveOpsSdk::PopupObjectBelow(root, call.object);
        Engine::Component* component = known && owner ? type->find(*owner) : nullptr;
        const Engine::GameObject* buttonObject = SolVendar::LiveOpsSdk::PopupObjectBelow(root, call.button);
        const Engine::Ref<Engine::Button> button = buttonObject ? buttonObject->GetComponent<Engine::Button>() : Engine::Ref<Engine::Button>();
        // A call needs both ends, the component and the button, so one warning covers either being
        // absent.
        if (!component || !button) {
            Engine::Log::Warning("The template call of {}.{} in '{}' finds no {} at '{}' or no button at '{}'.", call.component, call.method,
                                 root.Name(), call.component, call.object, call.button);
            continue;
        }
        // The handler copies the method and holds the component by reference object, so a click
        // needs no table lookup and does nothing once the component is gone. Entries naming the
        // same button connect separately, so one click runs them all. Copies made by Clone start
        // without connections and make their own here.
        m_clicks.push_back(button->onClick.Connect([target = Engine::Ref<Engine::Component>(component), invoke = method->second] {
            if (Engine::Component* alive = target.Get()) invoke(*alive);
        }));
    }
}

} // namespace Client::Runtime
