#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetResolver.h"
#include "engine/Json/Json.h"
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
// 0..31 (0), "position": [x, y, z], "scale": [x, y, z] (1, 1, 1), "components": [{"type":
// a registered component type, fields...}], "children": [descriptions]}. At most 32 levels
// deep and 4096 objects.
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
    struct Node {
        std::string name;
        bool active = true;
        int layer = 0;
        Vector3 position{};
        Vector3 scale{1.0f, 1.0f, 1.0f};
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
