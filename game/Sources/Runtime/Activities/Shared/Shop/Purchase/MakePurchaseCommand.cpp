/*
 * Fills the unset services of both commands on injection, which has to come before Awake, because
 * Subscribe there needs InApps to connect.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"

namespace Client::Runtime {

void MakePurchaseCommand::Inject(Engine::DiContainer& container) {
    PurchaseCommandBase::Inject(container);
    m_services.ResolveUnset(container);
}

void MakePlayOnPurchaseCommand::Inject(Engine::DiContainer& container) {
    PurchaseCommandBase::Inject(container);
    m_services.ResolveUnset(container);
}

} // namespace Client::Runtime
