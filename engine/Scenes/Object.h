#pragma once

#include <memory>
#include <string>

#include "engine/Core/IHasText.h"

namespace Engine {

class Object;

namespace Detail {
// Shared by an engine object and every Ref to it. `object` is cleared when the object is
// destroyed, before its memory can go, so a handle never reads a dead object.
struct ObjectLife {
    Object* object = nullptr;
};
} // namespace Detail

// The base of scene objects and components: a name, an instance id and a lifetime that
// Ref<T> handles observe. Engine objects are created by the engine (GameObject::Create,
// AddComponent, Instantiate) and owned by their scene; other code holds Ref<T>.
//
// - Destroy marks the object and destroys it in the last phase of the frame (after `delay`
//   seconds of scaled time when given); until then it still reads as alive.
// - DestroyImmediate destroys it at once. Destroying a destroyed object does nothing.
// - A copy (used by the clone hooks of Instantiate) has the same name and a new identity.
class Object : public std::enable_shared_from_this<Object>, public IHasText {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // A component's name is its object's name.
    virtual const std::string& Name() const noexcept { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    int InstanceId() const noexcept { return m_instanceId; }
    // "name (Type)", the type being the object's most derived class.
    std::string ToString() const override;

    // True once the object is destroyed (its handles read as null).
    bool IsDestroyed() const noexcept { return m_destroyed; }
    // True between Destroy and the moment the object is really destroyed.
    bool IsDestroyPending() const noexcept { return m_destroyPending; }

    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* object);

    // Made on first use: most objects of a copied tree never get a handle.
    const std::shared_ptr<Detail::ObjectLife>& Life() const;

    // Holds the object's memory (not its life: it may still be destroyed) while the result
    // is kept, so a call that destroys its own object can still return through it. Null for
    // an object no shared_ptr owns.
    std::shared_ptr<const Object> KeepInMemory() const noexcept { return weak_from_this().lock(); }

protected:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);

    // Called once by DestroyImmediate and by the end-of-frame destroy.
    virtual void DestroyNow() = 0;
    // Marks the handles dead; the subclass calls it at the end of DestroyNow.
    void MarkDestroyed() noexcept {
        m_destroyed = true;
        if (m_life) m_life->object = nullptr;
    }

private:
    std::string m_name;
    int m_instanceId;
    bool m_destroyPending = false;
    bool m_destroyed = false;
    mutable std::shared_ptr<Detail::ObjectLife> m_life;
};

} // namespace Engine
