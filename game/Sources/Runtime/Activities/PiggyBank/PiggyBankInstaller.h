#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// The piggy bank's application bindings, one instance each for the run: PiggyBankChangedState,
// PiggyBankActiveState and ContributeToPiggyBankCommand (also as IPiggyBankContribution, the
// level payout's way in), so the level's contribution and the lobby's reload share one changed
// state and the store reads the one active state.
class PiggyBankInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
