/*
 * Redirects the view's effect and command references after a clone, so that a copied cell drives
 * its own parts; the two bomb counts need no remapping, because the copy constructor has already
 * created separate states.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBombsView.h"

#include "game/Sources/Runtime/Activities/GameField/PepperBomb/DisplayPepperBombsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsRemoveCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombsLaunchCommand.h"

namespace Client::Runtime {

void PepperBombsView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_showEffect);
    map.Remap(m_pepperBombsEmpty);
    map.Remap(m_displayPepperBombsCommand);
    map.Remap(m_pepperBombsLaunchCommand);
    map.Remap(m_pepperBombsRemoveCommand);
}

} // namespace Client::Runtime
