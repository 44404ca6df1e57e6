#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// The start-up downloads have ended: the remote feature configurations, and the chapter set.
class DownloadConfigurationReadyState final : public ValueState<bool> {};
class DownloadChaptersReadyState final : public ValueState<bool> {};

} // namespace Client::Runtime
