#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetResolver.h"
#include "engine/Json/Json.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Object.h"

namespace Engine {

class AssetComponentRegistry;
class DiContainer;
class GameObject;
class Transform;

// A scene-object template held as data: an object description checked when it is read, made
// into real objects by Instantiate.
//
// Description: {"name": text (default the asset's name), "active": bool (true), "layer":
// 0..31 (0), "position": [x, y, z], "scale": [x, y, z] (1, 1, 1), "rect": {layout},
// "components": [{"type": a registered component type, fields...}], "children":
// [descriptions]}. At most 32 levels deep and 4096 objects.
// - "rect" makes the object's transform a RectTransform (a UI element) placed by its layout
//   instead of "position": {"anchorMin": [x, y] and "anchorMax": [x, y] (fractions 0 to 1 of
//   the parent's rectangle, min not above max; 0.5, 0.5), "pivot": [x, y] (0.5, 0.5),
//   "anchoredPosition": [x, y] (0, 0), "sizeDelta": [w, h] (the size beyond the anchor box,
//   the size itself when the anchors meet; 100, 100)}; pivot, position and size within
//   -1000000 to 1000000.
// - Read: FormatError naming the path of the bad part for anything else; each component is
//   made once from its fields, so a field the type refuses fails the read too. What a
//   component points at in the bundle (images, clips, earlier templates) is kept with the
//   template, which outlives its bundle.
// - Instantiate: the objects under `parent` (or at the root of the scene being built, else
//   the active scene), every component new; with `injector` each behaviour is injected
//   before its Awake. The root keeps the description's name.
class ObjectTemplate final : public Object {
public:
    static constexpr int MaxDepth = 32;
    static constexpr int MaxObjects = 4096;

    static std::shared_ptr<ObjectTemplate> Read(std::string name, const Json& description, const AssetResolver& resolver,
                                                const AssetComponentRegistry& registry);

    GameObject& Instantiate(Transform* parent = nullptr, DiContainer* injector = nullptr) const;

    const Json& Description() const noexcept { return m_description; }
    int ObjectCount() const noexcept { return m_objectCount; }

    struct Component;
    struct RectLayout {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 anchoredPosition{};
        Vector2 sizeDelta{100.0f, 100.0f};
    };
    struct Node {
        std::string name;
        bool active = true;
        int layer = 0;
        Vector3 position{};
        Vector3 scale{1.0f, 1.0f, 1.0f};
        std::optional<RectLayout> rect;
        std::vector<std::shared_ptr<const Component>> components;
        std::vector<Node> children;
    };

    ObjectTemplate(std::string name, Json description, Node root, int objectCount, const AssetComponentRegistry& registry);

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    GameObject& Make(const Node& node, Transform* parent) const;

    Json m_description;
    Node m_root;
    int m_objectCount;
    const AssetComponentRegistry* m_registry;
};

} // namespace Engine
