/*
 * Resolves the product name state if it was left unset, after the base class's injection.
 */
#include "game/Sources/Runtime/Activities/Shop/BoughtItemNameRevert.h"

#include "engine/Di/ResolveIfUnset.h"

namespace Client::Runtime {

void BoughtItemNameRevert::Inject(Engine::DiContainer& container) {
    Behaviour::Inject(container);
    Engine::ResolveIfUnset(m_productName, container);
}

} // namespace Client::Runtime
