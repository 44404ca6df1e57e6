/*
 * Takes a snapshot of the engine's allowed auto-rotation directions and can write it back later.
 * The constructor reads the current permissions, so the object has to be made before they are
 * changed if it is to restore the earlier ones.
 */
#include "packages/supportdesk/Zendesk/ScreenOrientation.h"

#include "engine/Render/ScreenRotation.h"

namespace SolVendar::Zendesk {

ScreenOrientation::ScreenOrientation() {
    const Engine::ScreenRotation::Allowed allowed = Engine::ScreenRotation::AllowedAutoRotation();
    portrait = allowed.portrait;
    portraitUpsideDown = allowed.portraitUpsideDown;
    landscapeLeft = allowed.landscapeLeft;
    landscapeRight = allowed.landscapeRight;
}

void ScreenOrientation::SetInitialOrientation() const {
    Engine::ScreenRotation::SetAllowedAutoRotation({portrait, portraitUpsideDown, landscapeLeft, landscapeRight});
}

void ScreenOrientation::SetPortraitOnly() { Engine::ScreenRotation::SetAllowedAutoRotation({true, false, false, false}); }

} // namespace SolVendar::Zendesk
