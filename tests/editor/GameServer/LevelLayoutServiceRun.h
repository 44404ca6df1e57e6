#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/GameServer/LevelLayoutService.h"
#include "engine/Net/WebClient.h"
#include "engine/Tasks/Task.h"
#include "packages/platform/GameServer/GameServerConfig.h"
#include "tests/engine/App/EngineTest.h"
#include "tools/fakes/levellayouts/FakeLevelLayoutService.h"

namespace Client::LevelEditor::Testing {

// The fake outlives the runtime, whose web client closes its kept-alive connections first.
struct LevelLayoutServiceFake {
    static constexpr const char* Token = "t0ken0dummy0for0tests0only000032"; // 32 letters and digits
    Fakes::FakeLevelLayoutService fake{Token};
};

// A runtime with the fake level-layout service started on 127.0.0.1 and a game-server
// configuration pointing at it; the dummy user token is the one the fake accepts.
struct LevelLayoutServiceRun : LevelLayoutServiceFake, Engine::Testing::EngineTest {
    static constexpr const char* AppId = "3f2c1a9e-5b7d-4c11-9a2e-0d6b8e4f7a21";

    std::shared_ptr<SolVendar::GameServer::GameServerConfig> config = std::make_shared<SolVendar::GameServer::GameServerConfig>();

    LevelLayoutServiceRun() {
        fake.Start();
        config->appId = AppId;
        PointAt(fake.BaseUrl());
    }

    void PointAt(const std::string& url) { config->SetServerUrl(runtime.Settings(), url); }

    LevelLayoutService Service(std::optional<std::string> token = std::string(Token)) const {
        LevelLayoutService service;
        service.Config = config;
        service.UserToken = std::move(token);
        return service;
    }

    // Frames and web polls until the task ends (at most 10 s of real time); then its value.
    template <typename T>
    T Await(Engine::Task<T> task) {
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            web.Wait(std::chrono::milliseconds(2));
            driver.Step(1, std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(task.IsCompleted()) << "the send did not end";
        if (!task.IsCompleted()) return T{};
        return task.Result();
    }
};

} // namespace Client::LevelEditor::Testing
