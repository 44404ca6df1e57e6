#pragma once

#include <cstdlib>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Render/PixelImage.h"

namespace Hexgame::Testing {

// Whether the shot shows `want` (within `tolerance` summed over the channels) somewhere in
// `box` (frame pixels, y up).
inline bool ShowsColour(const ::Engine::PixelImage& image, const ::Engine::Rect& box, ::Engine::Color32 want, int tolerance) {
    for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMax()); ++x)
        for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()); ++y) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const ::Engine::Color32 at = image.At(x, image.height - 1 - y);
            if (std::abs(at.r - want.r) + std::abs(at.g - want.g) + std::abs(at.b - want.b) <= tolerance) return true;
        }
    return false;
}

} // namespace Hexgame::Testing
