#pragma once

#include <array>
#include <memory>

#include "engine/Render/Sprite.h"

namespace Client::Runtime {

// The win streak's chest pictures, three sizes of a closed and an opened chest. The pictures
// come with the win-streak feature; until then they are empty and the strip keeps its plain
// reward shape.
class StreakChestIcons final {
public:
    struct IconData {
        std::shared_ptr<Engine::Sprite> Closed;
        std::shared_ptr<Engine::Sprite> Opened;
    };

    std::array<IconData, 3> Icons;

    // Entry 2 for the last milestone, entry 1 from index / (count - 1) of 0.4 on, else entry 0.
    static int EntryOf(int milestoneIndex, int milestoneCount);
    const IconData& GetIconData(int milestoneIndex, int milestoneCount) const {
        return Icons[static_cast<std::size_t>(EntryOf(milestoneIndex, milestoneCount))];
    }
};

} // namespace Client::Runtime
