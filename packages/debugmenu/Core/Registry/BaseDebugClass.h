#pragma once

#include <memory>

#include "engine/Di/IDisposable.h"
#include "engine/Di/IInitializable.h"
#include "packages/debugmenu/Core/Members/MemberInfo.h"
#include "packages/debugmenu/Core/Registry/IDebugObjectsContainer.h"

namespace Engine {
class DiContainer;
}

namespace Velostra::DebugMenu {

// A debug page: a class whose declared members the menu shows. Bound as a single instance
// under Engine::IInitializable and Engine::IDisposable, it registers with the menu when the
// container starts its scope and unregisters when the scope ends. A page overrides Initialize
// and Dispose to set itself up, calling these. Each page type describes its members in a
// static Describe() (PageBuilder) and returns it from Descriptor().
class BaseDebugClass : public Engine::IInitializable,
                       public Engine::IDisposable,
                       public std::enable_shared_from_this<BaseDebugClass> {
public:
    BaseDebugClass() = default;
    explicit BaseDebugClass(std::shared_ptr<IDebugObjectsContainer> container) : m_container(std::move(container)) {}

    // Resolves the container to register with.
    void Inject(Engine::DiContainer& container);

    void Initialize() override;
    void Dispose() override;

    virtual const PageDescriptor& Descriptor() const = 0;

protected:
    std::shared_ptr<IDebugObjectsContainer> m_container;
};

} // namespace Velostra::DebugMenu
