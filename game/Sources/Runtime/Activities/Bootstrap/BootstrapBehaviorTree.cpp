#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapBehaviorTree.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/InitNewPlayerProfileCommand.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/UpdateOldProfileValuesCommand.h"
#include "game/Sources/Runtime/Configuration/VersionCheck/ConfigurationsVersionChecker.h"

namespace Client::Runtime {

void BootstrapBehaviorTree::Inject(Engine::DiContainer& container) {
    m_profile = container.Resolve<PlayerProfile>();
    m_versionChecker = container.TryResolve<ConfigurationsVersionChecker>();
    m_initNewPlayerProfile = container.Resolve<InitNewPlayerProfileCommand>();
    m_updateOldProfileValues = container.Resolve<UpdateOldProfileValuesCommand>();
}

void BootstrapBehaviorTree::RunProfileSteps() {
    if (m_versionChecker)
        m_versionChecker->Execute();
    else
        Engine::Log::Error("Start-up: no configuration version checker is bound; the check is skipped");
    if (m_profile && m_profile->SessionsCount == 0 && m_initNewPlayerProfile) m_initNewPlayerProfile->Execute();
    if (m_updateOldProfileValues) m_updateOldProfileValues->Execute();
}

} // namespace Client::Runtime
