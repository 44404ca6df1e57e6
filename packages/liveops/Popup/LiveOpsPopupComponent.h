#pragma once

#include "engine/Scenes/Component.h"

namespace SolVendar::LiveOpsSdk {

// The component on the root of a creative's popup template ("LiveOpsPopupComponent" in a
// bundle's templates).
class LiveOpsPopupComponent : public Engine::Component {
public:
    LiveOpsPopupComponent() = default;
};

} // namespace SolVendar::LiveOpsSdk
