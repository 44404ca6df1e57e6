#pragma once

#include <chrono>
#include <string>

#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"

namespace Client::Runtime {

// The one connectivity check.
// - False at once, with no request, while the device reports no reachable network.
// - Otherwise a HEAD request to CheckedUrl (certificate checks on) through the runtime's web
//   client; true exactly when an answer below 400 arrives within one second (measured on the
//   engine's clock; the transfer has the same bound). A late answer is cancelled.
// - A request that cannot be set up (a refused address) ends the task with that error.
// Nothing is kept between calls.
class CheckInternetConnectionCommand final : public ICheckInternetConnectionCommand {
public:
    static constexpr std::chrono::milliseconds Timeout{1000};
    // The checked address: a well-known, highly available HTTPS site; tests point it at loopback.
    static constexpr const char* DefaultCheckedUrl = "https://www.google.com/";
    static inline std::string CheckedUrl = DefaultCheckedUrl;

    Engine::Task<bool> Execute(Engine::CancellationToken token) override;
};

} // namespace Client::Runtime
