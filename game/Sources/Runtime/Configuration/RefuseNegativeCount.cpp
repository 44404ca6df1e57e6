/*
 * Logs a negative count before overwriting it, so the warning shows the value found, -3 for
 * instance; zero and above pass untouched.
 */
#include "game/Sources/Runtime/Configuration/RefuseNegativeCount.h"

#include "engine/Core/Log.h"

namespace Client::Runtime::ConfigurationJson {

bool RefuseNegativeCount(int& value, std::string_view record, std::string_view key) {
    if (value >= 0) return false;
    Engine::Log::Warning("{}: \"{}\" is {}, a count is never negative; it is read as 0", record, key, value);
    value = 0;
    return true;
}

} // namespace Client::Runtime::ConfigurationJson
