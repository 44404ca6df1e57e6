#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/Render/Sprite.h"

namespace Client::Runtime {

// The win streak's chest pictures, three kinds of a closed and an opened chest: entry 0 for the
// early milestones, 1 for the later ones, 2 for the final one. The built-in ones are the
// resource "StreakChestIcons"; an entry that does not read stays empty and the strip keeps its
// plain reward shape.
class StreakChestIcons final {
public:
    struct IconData {
        std::shared_ptr<Engine::Sprite> Closed;
        std::shared_ptr<Engine::Sprite> Opened;
    };

    std::array<IconData, 3> Icons;

    // Entry 2 for the last milestone, entry 1 from index / (count - 1) of 0.4 on (single
    // precision), else entry 0.
    static int GetChestIndex(int currentStreakIndex, int streakPointsCount);
    const IconData& GetIconData(int currentStreakIndex, int streakPointsCount) const {
        return Icons[static_cast<std::size_t>(GetChestIndex(currentStreakIndex, streakPointsCount))];
    }

    // {"Icons": [{"Closed": picture, "Opened": picture}, ...]} with PixelPicture's pictures; the
    // first three entries are read, what does not read is logged and left empty.
    static std::shared_ptr<StreakChestIcons> Parse(std::string_view text);
    static std::shared_ptr<StreakChestIcons> BuiltIn();
};

} // namespace Client::Runtime
