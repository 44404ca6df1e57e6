/*
 * Gives each object its name and instance id, keeps the record through which handles learn that it
 * is gone, and is the entry point for destroying it, either scheduled through the runtime or at
 * once.
 */
#include "engine/Scenes/Object.h"

#include <atomic>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/TypeName.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/Transform.h"

namespace Engine {

namespace {
std::atomic<int> g_nextInstanceId{0};

bool IsObjectTransform(Object& object) {
    auto* transform = dynamic_cast<Transform*>(&object);
    if (!transform || !transform->IsAttached()) return false;
    Log::Error("Can't destroy the Transform of '{}'; destroy the game object instead.", transform->Name());
    return true;
}
} // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : m_name(std::move(name)), m_instanceId(++g_nextInstanceId) {}

// The record is made on first request; for an object already destroyed it starts out null.
const std::shared_ptr<Detail::ObjectLife>& Object::Life() const {
    if (!m_life) {
        m_life = std::make_shared<Detail::ObjectLife>();
        m_life->object = m_destroyed ? nullptr : const_cast<Object*>(this);
    }
    return m_life;
}

// Copies the name alone: the copy draws its own id and does not share the life record.
Object::Object(const Object& other) : Object(other.m_name) {}

std::string Object::ToString() const {
    std::string text = Name();
    text.append(" (").append(TypeName(typeid(*this))).append(")");
    return text;
}

Object::~Object() {
    if (m_life) m_life->object = nullptr;
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed() || IsObjectTransform(*object)) return;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        object->DestroyNow();
        return;
    }
    // Set at once, even when the delay is seconds long. Without a runtime, above, the delay is
    // ignored.
    object->m_destroyPending = true;
    runtime->Scenes().ScheduleDestroy(*object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed() || IsObjectTransform(*object)) return;
    object->DestroyNow();
}

} // namespace Engine
