/*
 * Turns a JSON description into a checked tree of nodes once, then builds game objects from that
 * tree as often as asked. ObjectTemplate::Read walks the description with a Reader, which makes
 * every component once on trial; during that trial the component's record keeps the bundle assets
 * it asks for. Instantiate later makes the components afresh from the same fields, with those
 * records as the resolver, so the bundle's own resolver is no longer needed. Objects are built
 * inactive, then injected, then activated, and that order must be kept.
 */
#include "engine/Assets/ObjectTemplate.h"

#include <cmath>
#include <map>

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/TemplateFields.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Render/Texture.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Lifecycle.h"
#include "engine/Ui/RectTransform.h"

namespace Engine {

// A component's description with the bundle assets it pointed at when it was read.
struct ObjectTemplate::Component final : AssetResolver {
    Json fields;
    // The maps are mutable because the resolver's lookups are const, yet the first one for a name
    // has to store what it found. The shared pointers keep the assets alive as long as the
    // template's node.
    mutable std::map<std::string, std::shared_ptr<ObjectTemplate>, std::less<>> templates;
    mutable std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    mutable std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> images;
    // Borrowed, and reset to null after the trial, since the resolver need not live as long as the
    // template.
    const AssetResolver* recordFrom = nullptr; // set while the component is first made

    // The shared lookup behind the three overrides; `get` picks the resolver method for the asset
    // kind. Kept assets come first. A name not kept is asked of recordFrom during the trial, and
    // afterwards gives null. Failed lookups are not stored.
    template <typename T, typename M>
    std::shared_ptr<T> Look(M& kept, std::string_view name, std::shared_ptr<T> (AssetResolver::*get)(std::string_view) const) const {
        if (const auto it = kept.find(name); it != kept.end()) return it->second;
        if (!recordFrom) return nullptr;
        std::shared_ptr<T> found = (recordFrom->*get)(name);
        if (found) kept.emplace(std::string(name), found);
        return found;
    }
    std::shared_ptr<ObjectTemplate> Template(std::string_view name) const override { return Look(templates, name, &AssetResolver::Template); }
    std::shared_ptr<AudioClip> Clip(std::string_view name) const override { return Look(clips, name, &AssetResolver::Clip); }
    std::shared_ptr<Texture2D> Image(std::string_view name) const override { return Look(images, name, &AssetResolver::Image); }
};

namespace {

constexpr float MaxRectValue = 1e6f;

ObjectTemplate::RectLayout ReadRect(const Json& rect) {
    if (!rect.is_object()) throw FormatError("\"rect\" must be an object");
    // Errors from any field are caught at the end and prefixed, so the message shows that the
    // field belongs to "rect".
    try {
        TemplateFields::OnlyFields(rect, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"});
        ObjectTemplate::RectLayout layout;
        const auto anchor = [&rect](const char* key, Vector2 defaultValue) {
            const Vector2 value = TemplateFields::Pair(rect, key, defaultValue);
            if (value.x < 0.0f || value.x > 1.0f || value.y < 0.0f || value.y > 1.0f)
                throw FormatError("\"" + std::string(key) + "\" must be fractions 0 to 1");
            return value;
        };
        // The defaults come from a fresh RectLayout, so they are defined only in that struct.
        layout.anchorMin = anchor("anchorMin", layout.anchorMin);
        layout.anchorMax = anchor("anchorMax", layout.anchorMax);
        // Compared only once both are known, because either may be a default. A minimum of [0.8,
        // 0] with a maximum of [0.5, 1] is refused; equal values are allowed.
        if (layout.anchorMin.x > layout.anchorMax.x || layout.anchorMin.y > layout.anchorMax.y)
            throw FormatError("\"anchorMin\" must not be above \"anchorMax\"");
        // Bounded so that the layout's products stay finite.
        const auto bounded = [&rect](const char* key, Vector2 defaultValue) {
            const Vector2 value = TemplateFields::Pair(rect, key, defaultValue);
            if (std::fabs(value.x) > MaxRectValue || std::fabs(value.y) > MaxRectValue)
                throw FormatError("\"" + std::string(key) + "\" must be within -1000000 to 1000000");
            return value;
        };
        // The pivot is bounded rather than held to 0 to 1 like the anchors, so it may lie outside
        // the rectangle, as [1.5, -0.5] does.
        layout.pivot = bounded("pivot", layout.pivot);
        layout.anchoredPosition = bounded("anchoredPosition", layout.anchoredPosition);
        layout.sizeDelta = bounded("sizeDelta", layout.sizeDelta);
        return layout;
    } catch (const FormatError& error) {
        throw FormatError(std::string("\"rect\": ") + error.what());
    }
}

// The state of one reading. `objects` counts over the whole tree, not per level, so one Reader
// must serve the whole recursion and not be reused for another template.
struct Reader {
    const AssetResolver& resolver;
    const AssetComponentRegistry& registry;
    int objects = 0;

    // Reads one object and, through recursion, its children. `path` says where the object stands
    // and opens its error messages, as in "Crate/children/0/components/1: ...".
    ObjectTemplate::Node Read(const Json& description, const std::string& fallbackName, const std::string& path, int depth) {
        // Tested on entry, so a description nested too deeply stops before the recursion goes
        // further. The root has depth 1.
        if (depth > ObjectTemplate::MaxDepth) throw FormatError(path + ": deeper than " + std::to_string(ObjectTemplate::MaxDepth) + " levels");
        if (++objects > ObjectTemplate::MaxObjects) throw FormatError(path + ": more than " + std::to_string(ObjectTemplate::MaxObjects) + " objects");
        if (!description.is_object()) throw FormatError(path + ": an object description must be a JSON object");
        ObjectTemplate::Node node;
        try {
            node.name = fallbackName;
            if (const auto name = description.find("name"); name != description.end()) {
                if (!name->is_string()) throw FormatError("\"name\" must be a text");
                node.name = name->get<std::string>();
            }
            node.active = TemplateFields::Bool(description, "active", true);
            node.layer = TemplateFields::Int(description, "layer", 0);
            if (node.layer < 0 || node.layer > 31) throw FormatError("\"layer\" must be 0 to 31");
            node.position = TemplateFields::Vector(description, "position", {});
            node.scale = TemplateFields::Vector(description, "scale", {1.0f, 1.0f, 1.0f});
            if (const auto rect = description.find("rect"); rect != description.end()) {
                // The two are alternatives: an object with a rect is placed by its anchored
                // position, and Make would ignore "position".
                if (description.contains("position")) throw FormatError("\"position\" and \"rect\" exclude each other");
                node.rect = ReadRect(*rect);
            }
        } catch (const FormatError& error) {
            throw FormatError(path + ": " + error.what());
        }
        // Components and children are read outside the try block above, because their errors
        // already carry a full path and would otherwise get this object's path a second time.
        if (const auto components = description.find("components"); components != description.end()) {
            if (!components->is_array()) throw FormatError(path + ": \"components\" must be an array");
            for (std::size_t i = 0; i < components->size(); ++i) {
                auto component = std::make_shared<ObjectTemplate::Component>();
                component->fields = (*components)[i];
                component->recordFrom = &resolver;
                try {
                    // A trial run whose result is dropped. It reports bad fields now rather than
                    // at the first instance, and its asset lookups fill the component's maps.
                    registry.Make(component->fields, *component);
                } catch (const std::exception& error) {
                    throw FormatError(path + "/components/" + std::to_string(i) + ": " + error.what());
                }
                component->recordFrom = nullptr;
                node.components.push_back(std::move(component));
            }
        }
        if (const auto children = description.find("children"); children != description.end()) {
            if (!children->is_array()) throw FormatError(path + ": \"children\" must be an array");
            for (std::size_t i = 0; i < children->size(); ++i)
                node.children.push_back(Read((*children)[i], "GameObject", path + "/children/" + std::to_string(i), depth + 1));
        }
        return node;
    }
};

} // namespace

// The name serves three times: as the template's name, as the root object's name if the
// description has none, and as the start of every error path.
std::shared_ptr<ObjectTemplate> ObjectTemplate::Read(std::string name, const Json& description, const AssetResolver& resolver,
                                                     const AssetComponentRegistry& registry) {
    Reader reader{resolver, registry};
    Node root = reader.Read(description, name, name, 1);
    return std::make_shared<ObjectTemplate>(std::move(name), description, std::move(root), reader.objects, registry);
}

// Only the registry's address is kept, so the registry must outlive the template.
ObjectTemplate::ObjectTemplate(std::string name, Json description, Node root, int objectCount, const AssetComponentRegistry& registry)
    : Object(std::move(name)), m_description(std::move(description)), m_root(std::move(root)), m_objectCount(objectCount),
      m_registry(&registry) {}

// Builds one object with its whole subtree and returns it inactive even if the node is active.
// Whoever called activates it: this method for children, Instantiate for the root.
GameObject& ObjectTemplate::Make(const Node& node, Transform* parent) const {
    // The kind of transform is chosen at creation, which is what makes the cast to RectTransform
    // below valid.
    GameObject& object = node.rect ? GameObject::Create<RectTransform>(node.name, parent) : GameObject::Create(node.name, parent);
    // Dormant while it is filled: nothing awakes before every part is there.
    object.SetActive(false);
    object.SetLayer(node.layer);
    if (node.rect) {
        auto& rect = static_cast<RectTransform&>(object.GetTransform());
        rect.SetAnchorMin(node.rect->anchorMin);
        rect.SetAnchorMax(node.rect->anchorMax);
        rect.SetPivot(node.rect->pivot);
        rect.SetSizeDelta(node.rect->sizeDelta);
        rect.SetAnchoredPosition(node.rect->anchoredPosition);
    } else {
        object.GetTransform().SetLocalPosition(node.position);
    }
    object.GetTransform().SetLocalScale(node.scale);
    // Every instance gets newly made components. The stored record acts as the resolver, so asset
    // names lead to the same shared assets that were found when the template was read.
    for (const auto& component : node.components) object.AttachComponent(m_registry->Make(component->fields, *component), true);
    for (const Node& child : node.children) {
        GameObject& made = Make(child, &object.GetTransform());
        // The parent is still inactive here, so switching the child on does not wake it yet. A
        // child marked inactive stays off when the root is activated.
        if (child.active) made.SetActive(true);
    }
    return object;
}

GameObject& ObjectTemplate::Instantiate(Transform* parent, DiContainer* injector) const {
    if (IsDestroyed()) throw DestroyedObjectError("Cannot instantiate the destroyed template '" + Name() + "'.");
    GameObject& root = Make(m_root, parent);
    // Injection comes after the whole tree exists and before activation, so components have their
    // dependencies when they awake. A null injector skips the step.
    if (injector) Lifecycle::InjectTree(root, *injector);
    // A root the template marks as inactive is returned dormant, for the caller to activate.
    if (m_root.active) root.SetActive(true);
    return root;
}

} // namespace Engine
