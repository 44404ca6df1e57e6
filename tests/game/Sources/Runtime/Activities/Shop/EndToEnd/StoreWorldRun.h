#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/Device/Device.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/Resources.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"
#include "packages/liveops/LiveOps/LiveOpsClient.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/System/LiveOps/Store/StoreWorldFile.h"
#include "tools/fakes/fileserver/FakeFileServer.h"
#include "tools/fakes/gameserver/FakeGameServer.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace Client::Runtime::Testing {

// The packed creative files of the store world (tools/fakes/liveops/store_world_files, packed at
// build time); empty when this build packed none.
inline std::filesystem::path StoreWorldFilesFolder() {
#ifdef STORE_WORLD_FILES_DIR
    return STORE_WORLD_FILES_DIR;
#else
    return {};
#endif
}

// The store world's services on loopback, up before the game and down after it (so that the
// game's web client goes first): the live-operations service serving
// tools/fakes/liveops/store_world.json (its piggy bank's and lasting offers' files on a file
// host of the packed bundles) and the game server, the built-in configurations of
// both clients pointed at them (staging, as --liveops-url and --game-server-url do) and the
// network reachable. The platform's services start afresh (an earlier test's would read its
// freed settings store).
struct StoreWorldServices {
    StoreWorldServices() {
        SolVendar::SDKCore::UnitTestCleanup();
        files.Start();
        liveOps.LoadWorld(World(files.BaseUrl()));
        liveOps.Start();
        gameServer.Start();
        resources.Set("GameServerConfig", R"({"appId": "0b9f6c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b", "environment": "Staging",
            "stagingEnvironment": {"ServerUrl": ")" + gameServer.BaseUrl() + R"("}})");
        resources.Set("SVDLiveOpsConfig", R"({"environment": "Staging", "stagingSettings": {"ServerUrl": ")" + liveOps.BaseUrl() +
                                              R"("}, "developmentSettings": null, "overrideHosts": []})");
        device.reachability = Engine::NetworkReachability::LocalNetwork;
    }

    // The world as the fake serves it: its files on `filesBaseUrl`, its time marks from the
    // game's clock at its start (a fake clock's), so the offers' end times count down on it.
    static Fakes::FakeLiveOpsServer::Json World(const std::string& filesBaseUrl) {
        std::ifstream world(StoreWorldFile());
        return Fakes::FakeLiveOpsServer::WithTimesFrom(
            Fakes::FakeLiveOpsServer::WithFilesBase(Fakes::FakeLiveOpsServer::Json::parse(world), filesBaseUrl),
            Engine::FakeClock().UtcNow().ToUnixTimeSeconds());
    }

    Fakes::FakeFileServer files{StoreWorldFilesFolder()};
    Fakes::FakeLiveOpsServer liveOps;
    Fakes::FakeGameServer gameServer;
    Engine::ScopedResourceCatalogue resources;
    Engine::ScopedDeviceFacts device;
};

// A run (an end-to-end fixture taking its live-operations client) over the client the game
// builds, talking to the store world.
template <typename Run>
struct StoreWorldRun : StoreWorldServices, Run {
    StoreWorldRun() : Run(std::make_shared<SolVendar::LiveOpsSdk::LiveOpsClient>()) {}
    // The platform's services made over this runtime's settings store go before it.
    ~StoreWorldRun() override { SolVendar::SDKCore::UnitTestCleanup(); }

    // What the start-up's platform and live-operations steps give the run, which it skips: the
    // platform's game server started (a new install: its install-init answered by the fake)
    // with the rewards manager over it, and the client started until LiveOpsReadyState.
    void StartPlatform() {
        SolVendar::SDK::GameServer().Init(std::nullopt);
        SolVendar::SDK::Rewards().Init();
        ASSERT_TRUE(this->RunUntil([] { return SolVendar::SDK::GameServer().InitCallTask().IsCompleted(); }, 1000))
            << "the game server's init call never succeeded";
        this->MakeLiveOpsReady();
    }

    // The profile in the persistent-data folder's file, as the next start would read it; null
    // when the file reads as none.
    std::shared_ptr<PlayerProfile> SavedProfile() const {
        const Engine::FileReadResult read = Engine::AtomicFile::Read(this->dataFolder.path / PlayerProfileProvider::FileName);
        if (!read) return nullptr;
        return PlayerProfileJson::Parse(read.content).Profile;
    }
};

} // namespace Client::Runtime::Testing
