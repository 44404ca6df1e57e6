/*
 * Registers the piggy bank's states and its contribution command as shared single instances in the
 * container it is given.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/PiggyBankInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Contribution/ContributeToPiggyBankCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"

namespace Client::Runtime {

void PiggyBankInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<PiggyBankChangedState>().AsSingle();
    container.Bind<PiggyBankActiveState>().AsSingle();
    // Both contract types lead to one command object, so a caller asking for the interface gets
    // the same instance as one asking for the class.
    container.Bind<ContributeToPiggyBankCommand, IPiggyBankContribution>().To<ContributeToPiggyBankCommand>().AsSingle();
}

} // namespace Client::Runtime
