/*
 * Both commands read the creative's ModelValidTo and answer with an already completed task, so the
 * cancellation token plays no part.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/LastingCreativeCommands.h"

namespace Client::Runtime {

Engine::Task<bool> CheckSpecialOfferIsLimited::Execute(LastingCreativePtr lastingCreative, Engine::CancellationToken) {
    return Engine::Task<bool>::FromResult(lastingCreative && lastingCreative->ModelValidTo().has_value());
}

Engine::Task<Engine::DateTime> LoadLastingCreativeValidToDateCommand::Execute(LastingCreativePtr lastingCreative, Engine::CancellationToken) {
    if (lastingCreative && lastingCreative->ModelValidTo()) return Engine::Task<Engine::DateTime>::FromResult(*lastingCreative->ModelValidTo());
    // The caller subtracts a slightly later now from this, so the time left is not positive and
    // the countdown stays hidden.
    return Engine::Task<Engine::DateTime>::FromResult(Engine::DateTime::UtcNow());
}

} // namespace Client::Runtime
