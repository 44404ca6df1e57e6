/*
 * Gives the platform tests a runtime on a temporary folder and a fake clock, connected to one fake
 * game server that all tests in the process share. Tests move frames and network forward through
 * Until, and can make install_init wait by calling Hold on the server and releasing what it
 * returns. The server's handler and the test meet through a mutex and a HeldAnswer. Because the
 * server and the service registrations outlive a test, the fixture sets them up in its constructor
 * and clears them in its destructor.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Net/WebClient.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/Resources.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"
#include "packages/platform/Plugins/NativePlugins.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/pushnotifications/Android/DesktopNotificationCenter.h"
#include "packages/pushnotifications/Android/NotificationPluginStandIn.h"
#include "packages/pushnotifications/Android/PushNotificationsFactory.h"
#include "tests/game/Sources/Runtime/Configuration/PlayerProfile/ProfileTest.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace Client::Runtime::Testing {

using namespace std::chrono_literals;

// An answer the fake holds back until the test releases it (after moving the virtual clock).
class HeldAnswer {
public:
    void Release() {
        {
            std::lock_guard lock(m_mutex);
            // The flag is set under the mutex, so a waiter cannot miss the change between testing
            // it and going to sleep. It is never set back, so a wait that begins after Release
            // returns at once.
            m_released = true;
        }
        m_changed.notify_all();
    }
    void WaitForRelease() {
        std::unique_lock lock(m_mutex);
        // The bound keeps a test that never releases from blocking this thread for good; after 20
        // seconds the caller simply carries on. The predicate absorbs spurious wake-ups.
        m_changed.wait_for(lock, 20s, [this] { return m_released; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
};

// One fake game server for the suite (it outlives the runtimes, so no test waits for a kept
// connection to close). Its install_init answers as the fake does, or, while a test holds
// one, after that test releases it.
struct SharedGameServer {
    Fakes::FakeGameServer fake;
    std::mutex mutex;
    // Guarded by mutex, as the test sets it while the request handler reads it.
    std::shared_ptr<HeldAnswer> held;

    SharedGameServer() {
        fake.Http().Route("POST", "/api/v4/install_init", [this](const Fakes::RecordedRequest&) {
            std::shared_ptr<HeldAnswer> wait;
            {
                std::lock_guard lock(mutex);
                // The pointer is copied under the lock and waited on outside it. Waiting with the
                // lock held would block StopHolding, which needs the same mutex to release the
                // answer. The copy also keeps the object alive after held is cleared.
                wait = held;
            }
            if (wait) wait->WaitForRelease();
            // Built after the wait, so an answer the test sets while the request is held is the
            // one sent.
            nlohmann::ordered_json answer = fake.InitAnswer();
            answer["token"] = fake.IssueToken();
            return Fakes::Answer::Reply(200, answer.dump());
        });
        fake.Start();
    }
    static SharedGameServer& Get() {
        // Created on first use and never deleted, so the handler's captured pointer stays valid
        // until the process ends.
        static auto* server = new SharedGameServer();
        return *server;
    }
    std::shared_ptr<HeldAnswer> Hold() {
        std::lock_guard lock(mutex);
        // Affects requests that arrive from now on; one already waiting keeps the HeldAnswer it
        // copied.
        held = std::make_shared<HeldAnswer>();
        return held;
    }
    void StopHolding() {
        std::shared_ptr<HeldAnswer> was;
        {
            std::lock_guard lock(mutex);
            was = std::move(held);
        }
        // Does nothing when no answer is held, so the fixture's destructor can call this after
        // every test.
        if (was) was->Release();
    }
};

// A runtime over a temporary persistent-data folder and a fake clock, with fresh platform
// services whose game-server configuration names the shared fake; nothing cached in memory.
struct PlatformNodesTest : ::testing::Test {
    // Member order matters: the runtime takes the folder path and the settings, and the driver
    // takes the runtime and the clock, so those must be built first and destroyed last.
    TempFolder folder;
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedLogCapture log;
    Engine::ScopedMainThreadDispatcher dispatcher;
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder.path, {}, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::ScopedResourceCatalogue resources;
    SharedGameServer& server = SharedGameServer::Get();
    std::shared_ptr<SolVendar::PushNotifications::NotificationPluginStandIn> notificationPlugin =
        std::make_shared<SolVendar::PushNotifications::NotificationPluginStandIn>();
    std::shared_ptr<SolVendar::PushNotifications::DesktopNotificationCenter> notificationCenter =
        std::make_shared<SolVendar::PushNotifications::DesktopNotificationCenter>();

    PlatformNodesTest() {
        // Runs before the services are set, so that what an earlier test left is cleared and not
        // what is installed below.
        SolVendar::SDKCore::UnitTestCleanup();
        SolVendar::SDKCore::cooldownScale = 1.0f;
        SolVendar::SDK::SetAds(nullptr); // the facade makes the manager over its services
        SolVendar::PushNotifications::INotificationManagerPlugin::Set(notificationPlugin);
        SolVendar::PushNotifications::IDeviceNotificationCenter::Set(notificationCenter);
        SolVendar::SDK::SetPushNotifications(
            SolVendar::PushNotifications::PushNotificationsFactory::Create(SolVendar::SDK::PushNotificationsServices()));
        SolVendar::SDK::SetAssetBundles(std::make_shared<SolVendar::AssetBundles::AssetBundleManager>());
        // The text stops inside the ServerUrl string; the next line adds the fake's address, known
        // only at run time, and closes the string and both objects.
        std::string config = R"({"appId": "0b9f6c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b", "environment": "Staging", "stagingEnvironment": {"ServerUrl": ")";
        config.append(server.fake.BaseUrl()).append(R"("}})");
        resources.Set("GameServerConfig", config);
        resources.Set("PushNotificationsConfig", "{}");
        // The server is shared, so recorded requests and a changed init answer would otherwise
        // carry over from the previous test.
        server.fake.Http().ClearRequests();
        server.fake.SetInitAnswer(Fakes::FakeGameServer::DefaultInitAnswer());
        CacheInitCallResponseCommand::SetCachedResponse(nullptr);
    }
    ~PlatformNodesTest() override {
        // Comes first so that a request still held can be answered during the frames below.
        server.StopHolding();
        SolVendar::SDKCore::UnitTestCleanup();
        SolVendar::SDK::SetPushNotifications(nullptr);
        SolVendar::PushNotifications::INotificationManagerPlugin::Set(nullptr);
        SolVendar::PushNotifications::IDeviceNotificationCenter::Set(nullptr);
        SolVendar::INativePlugins::Set(std::make_shared<SolVendar::LinuxNativePlugins>());
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        // Twenty short rounds give outstanding network work a chance to finish while the runtime
        // still exists; members are destroyed only after this body.
        for (int i = 0; i < 20; ++i) {
            web.Wait(1ms);
            driver.Step(1, 1ms);
        }
        // Cleared after those rounds, so a response cached during them does not reach the next
        // test.
        CacheInitCallResponseCommand::SetCachedResponse(nullptr);
    }

    std::filesystem::path CacheFile() const { return CacheInitCallResponseCommand::CacheFilePath(folder.path); }

    // Short frames (the network polled on each) until `done` holds, bounded in real time.
    bool Until(const std::function<bool()>& done) {
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        // The limit uses the real steady clock, because the fake clock moves only as the test
        // drives it and would not bound a stalled wait.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < end) {
            web.Wait(2ms);
            driver.Step(1, 100us);
        }
        // Asked once more, so a condition met by the very last frame still counts. The callback
        // therefore has to tolerate repeated calls.
        return done();
    }
    // Milliseconds of virtual time since the test began.
    double VirtualMs() const {
        return std::chrono::duration<double, std::milli>(clock->Monotonic()).count();
    }

    std::vector<std::string> Messages(Engine::LogLevel level) {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == level && !entry.isException) lines.push_back(entry.message);
        return lines;
    }
};

} // namespace Client::Runtime::Testing
