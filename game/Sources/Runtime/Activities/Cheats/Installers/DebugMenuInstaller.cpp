/*
 * Registers the general debug pages with the container and, depending on a switch, two built-in
 * installers as well. The switch is resolved first, the general pages are bound without looking at
 * it, and only then does it decide whether the rest is installed. The pages are bound as types
 * through BindDebugPage, so none is constructed by hand here.
 */
#include "game/Sources/Runtime/Activities/Cheats/Installers/DebugMenuInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Cheats/General/AdsDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/ChapterDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/DailyChallengeDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/EconomyDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/LeaderboardDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/RaceDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/RateUsDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/StreakDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/WeeklyQuestsDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/WinnersWheelDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/Installers/BindDebugPage.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "packages/debugmenu/BuiltIn/BuiltInPagesInstallers.h"

namespace Client::Cheats {

void DebugMenuInstaller::InstallBindings(Engine::DiContainer& container) {
    // Looked up while installing, so the state has to be bound by then; a null result counts as
    // off below.
    m_enableDebugMenuState = container.TryResolve<Client::Runtime::EnableDebugMenuState>();

    // These bindings stand above the switch test on purpose of order: a page moved below the
    // return would be missing whenever the switch is off.
    BindDebugPage<AdsDebugClass>(container);
    BindDebugPage<EconomyDebugClass>(container);
    BindDebugPage<LeaderboardDebugClass>(container);
    BindDebugPage<StreakDebugClass>(container);
    BindDebugPage<WeeklyQuestsDebugClass>(container);
    BindDebugPage<RaceDebugClass>(container);
    BindDebugPage<DailyChallengeDebugClass>(container);
    BindDebugPage<WinnersWheelDebugClass>(container);
    BindDebugPage<RateUsDebugClass>(container);
    BindDebugPage<ChapterDebugClass>(container);

    // The value is read once, here. Turning the switch on later doesn't bring in the installers
    // below until this method runs again.
    if (!m_enableDebugMenuState || !m_enableDebugMenuState->Value()) return;
    // The built-in installers are temporaries run directly on the same container, so their
    // bindings land beside the general pages.
    Velostra::DebugMenu::FpsInstaller().InstallBindings(container);
    Velostra::DebugMenu::VersionDebugClassInstaller().InstallBindings(container);
}

} // namespace Client::Cheats
