/*
 * Makes small and milestone points with one shared helper that copies a template and checks the
 * result at both ends.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsFactory.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {
namespace {

// The field name is passed in only for the error text, so a missing template is reported by the
// field to set.
template <typename T>
Engine::Ref<T> CopyOf(const Engine::Ref<T>& original, Engine::DiContainer& container, const char* field) {
    if (!original) throw Engine::InvalidOperationError(std::string("StreakPointsFactory: ") + field + " is not set.");
    Engine::GameObject& copy = container.InstantiatePrefab(original->GetGameObject());
    Engine::Ref<T> component = copy.GetComponent<T>();
    // This check runs after instantiation, so when it throws the copy already exists.
    if (!component) throw Engine::InvalidOperationError("StreakPointsFactory: the copy of '" + copy.Name() + "' has no point view.");
    return component;
}

} // namespace

Engine::Ref<StreakPointView> StreakPointsFactory::CreateStreakPoint() {
    return CopyOf(m_streakPointView, *m_container, "m_streakPointView");
}

Engine::Ref<StreakPointBigView> StreakPointsFactory::CreateStreakPointBig() {
    return CopyOf(m_streakPointBigView, *m_container, "m_streakPointBigView");
}

} // namespace Client::Runtime
