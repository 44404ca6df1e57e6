/*
 * Shared fixture for tests that drive the client against a fake HTTP service. The fake's address
 * is written into the configuration resource the client reads, so Init talks to it with no special
 * path in the client. Tests then script answers on the fake and read back its request log.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Storage/Resources.h"
#include "packages/liveops/Config/ILiveOpsProxy.h"
#include "packages/liveops/LiveOps/LiveOpsClient.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {

// Staging is the environment chosen here, which is why the configuration below puts the fake's
// address under stagingSettings.
struct FixedProxy final : ILiveOpsProxy {
    std::optional<std::string> AppId() const override { return "app-1"; }
    LiveOpsEnvironment Environment() const override { return LiveOpsEnvironment::Staging; }
};

// "SVDLiveOpsConfig" with the staging address at `url`.
inline std::string LiveOpsConfigAt(const std::string& url) {
    return R"({"environment":"Staging","appId":"","productionSettings":{"ServerUrl":"https://liveops.invalid"},"stagingSettings":{"ServerUrl":")" +
           url + R"("},"developmentSettings":null,"overrideHosts":[]})";
}

// The fake service, then the runtime in virtual time, the configuration pointed at the fake
// and a client not yet started.
struct RunningFake {
    RunningFake() { fake.Start(); }
    Fakes::FakeLiveOpsServer fake;
};

// Bases are constructed in the order listed, so the fake has started before `resources` asks for
// its BaseUrl.
struct LiveOpsClientTest : RunningFake, LiveOpsTest {
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& request : fake.Http().Requests()) paths.push_back(request.path);
        return paths;
    }
    std::size_t Count(const char* path) { return fake.Http().Count(path); }
    bool Logged(std::string_view text) { return log->Contains(text); }

    // Declared before `client`, so the configuration exists when the client is made and is removed
    // only after the fixture lets go of it.
    Engine::ScopedResourceCatalogue resources{{{"SVDLiveOpsConfig", LiveOpsConfigAt(fake.BaseUrl())}}};
    std::shared_ptr<LiveOpsClient> client = std::make_shared<LiveOpsClient>(std::make_shared<FixedProxy>());
};

} // namespace SolVendar::LiveOpsSdk::Testing
