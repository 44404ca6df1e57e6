/*
 * Puts the graphic at its start colour, then returns a tween to the end colour that lasts
 * Duration().
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/GraphicColorEffect.h"

#include "engine/Tween/Tweens.h"

namespace Client::Runtime {

std::optional<::Engine::Tween> GraphicColorEffect::Create() {
    ::Engine::Graphic* graphic = m_image.Get();
    if (!graphic) return std::nullopt;
    graphic->SetColor(m_from);
    return ::Engine::Tweens::GraphicColor(m_image, m_to, Duration());
}

} // namespace Client::Runtime
