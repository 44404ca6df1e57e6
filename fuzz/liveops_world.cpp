#include <stdexcept>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

// The fake live-operations service's world file: a bad world is std::invalid_argument, and
// one that loads keeps loading after its "{files}" marks are replaced.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<nlohmann::ordered_json> world = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!world) return 0;
    static Fakes::FakeLiveOpsServer server; // never started: loading needs no socket
    try {
        server.LoadWorld(*world);
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const std::exception& error) {
        Fuzz::Fail("a world threw something other than invalid_argument", error.what());
    }
    try {
        server.LoadWorld(Fakes::FakeLiveOpsServer::WithFilesBase(*world, "http://127.0.0.1:1"));
    } catch (const std::exception& error) {
        Fuzz::Fail("a world that loaded no longer loads with its files base", error.what());
    }
    return 0;
}
