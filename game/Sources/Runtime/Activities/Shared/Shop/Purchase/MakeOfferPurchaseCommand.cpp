/*
 * Resolves the services first, since Subscribe does nothing while InApps is unset.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakeOfferPurchaseCommand.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void MakeOfferPurchaseCommand::PrepareServices() {
    if (m_container) m_services.ResolveUnset(*m_container);
    Subscribe();
}

} // namespace Client::Runtime
