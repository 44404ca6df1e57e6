#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/GameServer/LoadLevelsByBankId.h"
#include "editor/GameServer/PatchLevelOnGameServerCommand.h"
#include "editor/GameServer/UploadLevelToGameServerCommand.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/LevelLayouts/GameServerView.h"
#include "editor/LevelLayouts/LevelLayoutsPanel.h"
#include "editor/LevelLayouts/LocalLevelView.h"
#include "editor/LevelLayouts/RemoteLevelView.h"
#include "engine/Net/WebClient.h"
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"
#include "packages/platform/GameServer/GameServerConfig.h"
#include "tests/editor/GameServer/LevelLayoutServiceRun.h"
#include "tests/editor/LevelDialogsRun.h"
#include "tools/fakes/levellayouts/FakeLevelLayoutService.h"

namespace Client::LevelEditor::Testing {

// The editor scene with its level-layout panel sending to the fake service on 127.0.0.1,
// a journey store of the given levels, used through the player's eye. The fake base comes
// first: it outlives the runtime, so no stop waits out a kept-alive connection.
struct LevelLayoutsRun : LevelLayoutServiceFake, LevelDialogsRun {
    static constexpr const char* AppId = "3f2c1a9e-5b7d-4c11-9a2e-0d6b8e4f7a21";

    LevelLayoutsRun() {
        fake.Start();
        config->appId = AppId;
        PointAt(fake.BaseUrl());
        view = runtime.Scenes().FindObjectOfType<GameServerView>();
        if (view) UseToken(Token);
    }

    void PointAt(const std::string& url) { config->SetServerUrl(runtime.Settings(), url); }
    void UseToken(std::optional<std::string> token) {
        LevelLayoutService service;
        service.Config = config;
        service.UserToken = std::move(token);
        view->m_loadLevelsByBankId->Service = service;
        view->m_localLevelTemplate->m_uploadCommand->Service = service;
        view->m_localLevelTemplate->m_patchCommand->Service = service;
    }

    // A level of the journey store: the Id, colours "ab", a win score and `maxBlockSize` when given.
    static std::shared_ptr<Runtime::LevelConfiguration> Level(const std::string& id,
                                                              std::optional<int> maxBlockSize = std::nullopt) {
        Runtime::LevelLayoutConfig layout;
        layout.Id = id;
        layout.Colors = {u'a', u'b'};
        layout.TargetScore = 100;
        layout.MaxBlockSize = maxBlockSize;
        return std::make_shared<Runtime::LevelConfiguration>(layout.ToLevelConfiguration());
    }
    // The journey store holds `ids`, in this order.
    void Journey(const std::vector<std::string>& ids) {
        Runtime::LevelsConfiguration levels;
        levels.Levels.emplace();
        for (const std::string& id : ids) levels.Levels->push_back(Level(id));
        root->LevelService->Store().Assign(std::move(levels));
    }

    // Frames and web polls until `done` (at most 10 s of real time).
    bool Until(const std::function<bool()>& done) {
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            web.Wait(std::chrono::milliseconds(2));
            driver.Step(1, std::chrono::milliseconds(2));
        }
        return done();
    }
    // Frames and web polls for `duration` of real time.
    void Run(std::chrono::milliseconds duration) {
        const auto end = std::chrono::steady_clock::now() + duration;
        Until([&] { return std::chrono::steady_clock::now() >= end; });
    }

    // The input `field` tapped where drawn, its text replaced by `text` as typed, Enter pressed.
    ::testing::AssertionResult TypeInto(const Engine::Ref<Engine::TextInputField>& field, const std::string& text) {
        if (!field) return ::testing::AssertionFailure() << "no input";
        if (::testing::AssertionResult typed = TypeIn(*field, text); !typed) return typed;
        if (field->GetText() != text) return ::testing::AssertionFailure() << "the input reads '" << field->GetText() << "'";
        return ::testing::AssertionSuccess();
    }
    // What `object` draws tapped where drawn, and a frame after it.
    ::testing::AssertionResult TapOn(const Engine::GameObject& object) {
        ::testing::AssertionResult tapped = eye.TapObject(object);
        eye.Wait();
        return tapped;
    }
    // The panel opened by its button with `ids` in the journey store; the bank id typed.
    ::testing::AssertionResult OpenWith(const std::vector<std::string>& ids, const std::string& bankId = "3") {
        Journey(ids);
        if (::testing::AssertionResult pressed = Press(LevelLayoutsPanel::OpenCaption); !pressed) return pressed;
        if (!view->IsOpen()) return ::testing::AssertionFailure() << "the panel did not open";
        return TypeInto(view->m_bankIdField, bankId);
    }
    // "Load bank" pressed where drawn, then frames until the listing's answer is in.
    ::testing::AssertionResult ListBank() {
        const std::size_t before = Lists();
        if (::testing::AssertionResult pressed = Press(LevelLayoutsPanel::LoadRemoteCaption); !pressed) return pressed;
        if (!Until([&] { return Lists() > before; })) return ::testing::AssertionFailure() << "no listing was sent";
        return Settle();
    }
    // Frames and web polls until no transfer is open, then a few frames for the answers.
    ::testing::AssertionResult Settle() {
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        if (!Until([&] { return web.OpenCount() == 0; })) return ::testing::AssertionFailure() << "a transfer stays open";
        driver.Step(3);
        return ::testing::AssertionSuccess();
    }

    Engine::Ref<LocalLevelView> Row(const std::string& id) const {
        for (const Engine::Ref<LocalLevelView>& row : view->LocalLevelViews())
            if (row && row->Configuration() && row->Configuration()->Id() == id) return row;
        return {};
    }
    std::vector<std::string> LocalNames() const {
        std::vector<std::string> names;
        for (const Engine::Ref<LocalLevelView>& row : view->LocalLevelViews())
            if (row) names.push_back(row->m_loadLevelPanelText->GetText());
        return names;
    }
    std::vector<std::string> RemoteNames() const {
        std::vector<std::string> names;
        for (const Engine::Ref<RemoteLevelView>& row : view->RemoteLevelViews())
            if (row) names.push_back(row->m_nameText->GetText());
        return names;
    }
    std::vector<Fakes::RecordedRequest> Sent(const std::string& method) {
        std::vector<Fakes::RecordedRequest> sent;
        for (const Fakes::RecordedRequest& request : fake.Http().Requests())
            if (request.method == method) sent.push_back(request);
        return sent;
    }
    std::size_t Lists() { return Sent("GET").size(); }

    std::shared_ptr<SolVendar::GameServer::GameServerConfig> config =
        std::make_shared<SolVendar::GameServer::GameServerConfig>();
    Engine::Ref<GameServerView> view;
};

} // namespace Client::LevelEditor::Testing
