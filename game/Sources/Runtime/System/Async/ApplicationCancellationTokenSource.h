#pragma once

#include "engine/Tasks/CancellationToken.h"

namespace Client::Runtime {

// The application's cancellation source: it can be cancelled but never disposed (Dispose
// does nothing), so sources linked to it keep hearing its cancellation.
class ApplicationCancellationTokenSource final : public Engine::CancellationTokenSource {
public:
    void Dispose() override {}
};

} // namespace Client::Runtime
