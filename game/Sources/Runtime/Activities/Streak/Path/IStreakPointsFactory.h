#pragma once

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointBigView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointView.h"

namespace Client::Runtime {

// Makes the path's points from their templates; the caller parents and places them.
class IStreakPointsFactory {
public:
    virtual ~IStreakPointsFactory() = default;
    virtual Engine::Ref<StreakPointView> CreateStreakPoint() = 0;
    virtual Engine::Ref<StreakPointBigView> CreateStreakPointBig() = 0;
};

} // namespace Client::Runtime
