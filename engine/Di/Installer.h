#pragma once

#include "engine/Scenes/Behaviour.h"

namespace Engine {

class DiContainer;

// Adds bindings to a context. Plain installers are constructed with their arguments
// (DiContainer::Install<T>(args...)); MonoInstaller is one placed in a scene, whose fields
// reference the scene's components, listed by the scene's builder.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

class MonoInstaller : public Behaviour, public IInstaller {};

} // namespace Engine
