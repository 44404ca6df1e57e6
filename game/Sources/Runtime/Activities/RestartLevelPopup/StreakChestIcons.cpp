#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"

namespace Client::Runtime {

int StreakChestIcons::EntryOf(int milestoneIndex, int milestoneCount) {
    if (milestoneCount <= 1 || milestoneIndex >= milestoneCount - 1) return 2;
    return static_cast<float>(milestoneIndex) / static_cast<float>(milestoneCount - 1) >= 0.4f ? 1 : 0;
}

} // namespace Client::Runtime
