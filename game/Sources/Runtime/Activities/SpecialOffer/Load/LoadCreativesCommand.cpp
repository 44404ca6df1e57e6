/*
 * Announces a load to the live-operations client with two triggers, then waits for the loader's
 * list. The work sits in a free coroutine that takes its services by value, so it does not depend
 * on the component once started.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Load/LoadCreativesCommand.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ILastingCreativeLoader;
using SolVendar::LiveOpsSdk::LastingCreativeList;

namespace {

Engine::Task<LastingCreativeList> Load(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps, std::shared_ptr<ILastingCreativeLoader> loader) {
    // Both checks stand before the first trigger, so a missing loader sends nothing either.
    if (!liveOps) throw Engine::NullReferenceError("LoadCreativesCommand: no live-operations client.");
    if (!loader) throw Engine::ArgumentNullError("LoadCreativesCommand: no lasting-creative loader.");
    liveOps->Trigger(LoadCreativesCommand::FirstTrigger);
    liveOps->Trigger(LoadCreativesCommand::SecondTrigger);
    // The load has to start before the references are dropped; neither may be used after the
    // resets.
    Engine::Task<LastingCreativeList> answer = loader->LoadLastingCreatives();
    // An answer still pending when the game ends must not keep the client alive.
    liveOps.reset();
    loader.reset();
    co_return co_await std::move(answer);
}

} // namespace

void LoadCreativesCommand::Inject(Engine::DiContainer& container) { Engine::ResolveIfUnset(m_liveOps, container); }

Engine::Task<LastingCreativeList> LoadCreativesCommand::Execute(std::shared_ptr<ILastingCreativeLoader> loader, Engine::CancellationToken) {
    return Load(m_liveOps, std::move(loader));
}

} // namespace Client::Runtime
