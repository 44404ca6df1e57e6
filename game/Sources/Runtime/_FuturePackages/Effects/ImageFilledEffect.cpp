/*
 * Keeps the fill bounds set through the setters within 0..1 and builds the fill tween from them.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/ImageFilledEffect.h"

#include <algorithm>

#include "engine/Tween/Tweens.h"

namespace Effects {

// An input of 1.5 is stored as 1 and -0.2 as 0; a direct write to the field skips this clamp.
void ImageFilledEffect::SetFrom(float from) { m_from = std::clamp(from, 0.0f, 1.0f); }

void ImageFilledEffect::SetTo(float to) { m_to = std::clamp(to, 0.0f, 1.0f); }

std::optional<::Engine::Tween> ImageFilledEffect::Create() {
    ::Engine::Image* image = m_image.Get();
    if (!image) return std::nullopt;
    image->SetFillAmount(m_from);
    return ::Engine::Tweens::FillAmount(m_image, m_to, Duration());
}

} // namespace Effects
