/*
 * Registers a page with its container on Initialize and takes it out on Dispose; the container
 * must be set first, by Inject or the constructor.
 */
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"

namespace Velostra::DebugMenu {

void BaseDebugClass::Inject(Engine::DiContainer& container) {
    m_container = container.Resolve<IDebugObjectsContainer>();
}

void BaseDebugClass::Initialize() {
    // shared_from_this needs the page to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    Engine::Deref(m_container, "The debug menu of a page").Add(shared_from_this());
}

void BaseDebugClass::Dispose() {
    if (m_container) m_container->Remove(*this);
}

} // namespace Velostra::DebugMenu
