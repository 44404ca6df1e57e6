/*
 * Sends a value under m_key through the client that Inject fetches, so Inject must run before the
 * first Execute.
 */
#include "game/Sources/Runtime/System/LiveOps/SetAttributeCommand.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void SetAttributeCommand::Inject(Engine::DiContainer& container) {
    m_liveOps = container.Resolve<SolVendar::LiveOpsSdk::LiveOps>();
}

void SetAttributeCommand::Execute(int value) { Engine::Deref(m_liveOps, "The live-operations client").SetAttribute(m_key, value); }

} // namespace Client::Runtime
