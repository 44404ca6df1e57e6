/*
 * Binds two debug pages for the game field and, if the scene supplies one, the overlay view as an
 * existing instance. As a scene component it can also be cloned, which takes Clone followed by
 * RemapReferences.
 */
#include "game/Sources/Runtime/Activities/Cheats/Installers/InvisibleHandDebugMenuInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/InvisibleHandDebug.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfo.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoView.h"
#include "game/Sources/Runtime/Activities/Cheats/Installers/BindDebugPage.h"

namespace Client::Cheats {

void InvisibleHandDebugMenuInstaller::InstallBindings(Engine::DiContainer& container) {
    // An unset view is left unbound; both pages are bound either way.
    if (m_handDebugInfoView) container.Bind<LevelDebugInfoView>().FromInstance(m_handDebugInfoView);
    BindDebugPage<InvisibleHandDebug>(container);
    BindDebugPage<LevelDebugInfo>(container);
}

std::shared_ptr<Engine::Component> InvisibleHandDebugMenuInstaller::Clone() const {
    return std::make_shared<InvisibleHandDebugMenuInstaller>(*this);
}

// The copy made by Clone still refers to the original's view until the map redirects it to the
// cloned one.
void InvisibleHandDebugMenuInstaller::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_handDebugInfoView); }

} // namespace Client::Cheats
