/*
 * Passes each message as an argument of a fixed "{}" pattern, so braces inside it are not read as
 * placeholders.
 */
#include "packages/liveops/LiveOps/EngineLiveOpsLogger.h"

#include "engine/Core/Log.h"

namespace SolVendar::LiveOpsSdk {

void EngineLiveOpsLogger::LogInternal(std::string_view message) { Engine::Log::Info("{}", message); }

void EngineLiveOpsLogger::LogErrorInternal(std::string_view message) { Engine::Log::Error("{}", message); }

} // namespace SolVendar::LiveOpsSdk
