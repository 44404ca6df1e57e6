/*
 * Drives the level-layout panel through a real window against a fake layout service, then judges
 * the result by the drawn texts and by the pixels of a screenshot. The test loads the editor
 * scene, points the load, upload and patch commands at the fake, and hands the scene two local
 * levels before it opens the panel. Each request is started as a task and finished by a loop that
 * waits on the web client and steps frames by turns, because nothing else advances the runtime
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "editor/GameServer/LoadLevelsByBankId.h"
#include "editor/GameServer/PatchLevelOnGameServerCommand.h"
#include "editor/GameServer/UploadLevelToGameServerCommand.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/LevelLayouts/GameServerView.h"
#include "editor/LevelLayouts/LocalLevelView.h"
#include "editor/Scene/LevelEditorScene.h"
#include "engine/Net/WebClient.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"
#include "packages/platform/GameServer/GameServerConfig.h"
#include "tests/support/WindowRun.h"
#include "tools/fakes/levellayouts/FakeLevelLayoutService.h"

namespace LevelEditorApp {
namespace {

using namespace Client::LevelEditor;
using Hexgame::Testing::ColourDistance;

// The fake and the service that calls it are given this same token, so both sides agree on it.
constexpr const char* Token = "t0ken0dummy0for0tests0only000032";

// Builds a level by converting a layout instead of filling the configuration by hand, so its form
// is whatever ToLevelConfiguration gives. Only the id varies between calls.
std::shared_ptr<Client::Runtime::LevelConfiguration> Level(const std::string& id) {
    Client::Runtime::LevelLayoutConfig layout;
    layout.Id = id;
    layout.Colors = {u'a', u'b'};
    layout.TargetScore = 100;
    return std::make_shared<Client::Runtime::LevelConfiguration>(layout.ToLevelConfiguration());
}

// The level-layout panel in a real 1280 × 720 window, opened over the board with two journey
// levels beside bank 3 as listed from the fake service, one row refused in red (the shot kept
// as artifacts/level_editor_layouts.png).
TEST(LevelEditorWindow, DrawsTheLevelLayoutPanelWithABankAndARefusedRow) {
    HEX_REQUIRE_WINDOW();
    Fakes::FakeLevelLayoutService fake{Token}; // outlives the runtime and its kept-alive connections
    fake.Start();
    fake.AddLayout(3, "bank_layout_a");
    fake.AddLayout(3, "bank_layout_b");
    // Only a POST to the layouts path gets this 422. The listing of bank 3 is still answered from
    // the two layouts added above.
    fake.Http().Script("POST", Fakes::FakeLevelLayoutService::LayoutsPath,
                       Fakes::Answer::Reply(422, R"({"_meta": {"errors": {"name": ["has already been taken"]}}})"));

    Hexgame::Testing::WindowRun run(1280, 720);
    ASSERT_TRUE(run.ok);
    LevelEditorScene::Register(run.runtime.Scenes().Registry());
    run.runtime.Scenes().LoadSceneAsync(LevelEditorScene::Name, Engine::LoadSceneMode::Additive);
    Engine::Ref<LevelEditorSceneRoot> root;
    // The load is asynchronous, so the root is looked for after each step. The loop ends as soon
    // as it is found, and ten steps without it fail the test.
    for (int i = 0; i < 10 && !root; ++i) {
        run.driver.Step();
        root = run.runtime.Scenes().FindObjectOfType<LevelEditorSceneRoot>();
    }
    ASSERT_TRUE(root);
    const Engine::Ref<GameServerView> view = run.runtime.Scenes().FindObjectOfType<GameServerView>();
    ASSERT_TRUE(view && view->m_localLevelTemplate && view->m_loadLevelsByBankId);

    auto config = std::make_shared<SolVendar::GameServer::GameServerConfig>();
    config->appId = "3f2c1a9e-5b7d-4c11-9a2e-0d6b8e4f7a21";
    config->SetServerUrl(run.runtime.Settings(), fake.BaseUrl());
    LevelLayoutService service;
    service.Config = config;
    service.UserToken = Token;
    // The three commands each hold their own Service. Upload and patch are set on the template,
    // and the row used further down reaches the fake without being configured itself.
    view->m_loadLevelsByBankId->Service = service;
    view->m_localLevelTemplate->m_uploadCommand->Service = service;
    view->m_localLevelTemplate->m_patchCommand->Service = service;
    Client::Runtime::LevelsConfiguration levels;
    // Levels has no list until one is emplaced, so this must come before the first push_back
    // through it.
    levels.Levels.emplace();
    levels.Levels->push_back(Level("journey_1"));
    levels.Levels->push_back(Level("journey_2"));
    root->LevelService->Store().Assign(std::move(levels));

    // Gives the network up to 2 ms, then steps one 2 ms frame, and repeats. The ten-second limit
    // turns a lost answer into a failure instead of a hang, and asking done() once more at the end
    // accepts a task that finished in the last round.
    const auto until = [&](const std::function<bool()>& done) {
        Engine::WebClient& web = run.runtime.Local<Engine::WebClient>();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            web.Wait(std::chrono::milliseconds(2));
            run.driver.Step(1, std::chrono::milliseconds(2));
        }
        return done();
    };
    view->m_openButton->onClick.Invoke();
    view->m_bankIdField->SetText("3");
    Engine::Task<> listed = view->LoadRemoteLevels();
    ASSERT_TRUE(until([&] { return listed.IsCompleted(); }));
    ASSERT_EQ(view->RemoteLevelViews().size(), 2u);
    const Engine::Ref<LocalLevelView> refused = view->LocalLevelViews().front();
    Engine::Task<bool> upload = refused->UploadLevel(true);
    ASSERT_TRUE(until([&] { return upload.IsCompleted(); }));
    // The status is the field's name, a space, its message and one more space. The trailing space
    // matters, since the same string is used below to find the drawn text.
    const std::string refusal = "name has already been taken ";
    ASSERT_EQ(refused->StatusText(), refusal);
    // The status has been checked on the view; these frames bring it into the drawing before the
    // shot is taken.
    run.driver.Step(2);

    const std::optional<Engine::PixelImage> shot = run.Shoot("level_editor_layouts.png");
    ASSERT_TRUE(shot.has_value());
    for (const char* text : {"journey_1", "journey_2", "bank_layout_a", "bank_layout_b", "Journey levels", "Bank layouts",
                             "Load bank", "Upload selected", "Close", "Select all", "Layouts", "Win score"})
        EXPECT_TRUE(run.DrawnInside(text, 1280, 720)) << text;

    // The refusal's glyphs are red on the screenshot.
    const Engine::DrawCommand* drawn = run.DrawnText(refusal);
    ASSERT_TRUE(drawn);
    const Engine::Rect box = drawn->Bounds();
    // Starts far above the limit of 90, so a box that covers no pixels fails the check. One pixel
    // near red is enough, because glyphs fill only part of their box.
    int reddest = 1000;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            const int px = std::clamp(x, 0, shot->width - 1);
            // Text bounds count y from the bottom and image rows count from the top, so the row is
            // flipped: in a 720-row shot, y = 0 reads row 719 and y = 700 reads row 19. The clamps
            // keep a box that reaches past the edge inside the image.
            const int py = std::clamp(shot->height - 1 - y, 0, shot->height - 1);
            reddest = std::min(reddest, ColourDistance(shot->At(px, py), {255, 0, 0, 255}));
        }
    EXPECT_LT(reddest, 90) << "no red in the refused row's status";
    // The journey names stay white.
    const Engine::DrawCommand* name = run.DrawnText("journey_2");
    ASSERT_TRUE(name);
    const Engine::Rect nameBox = name->Bounds();
    // Same search as for red, this time for the near-white of a plain name, which shows that the
    // red belongs to the status and has not spread to this text.
    int whitest = 1000;
    for (int y = static_cast<int>(nameBox.y); y < static_cast<int>(nameBox.y + nameBox.height); ++y)
        for (int x = static_cast<int>(nameBox.x); x < static_cast<int>(nameBox.x + nameBox.width); ++x) {
            const int px = std::clamp(x, 0, shot->width - 1);
            const int py = std::clamp(shot->height - 1 - y, 0, shot->height - 1);
            whitest = std::min(whitest, ColourDistance(shot->At(px, py), {245, 245, 250, 255}));
        }
    EXPECT_LT(whitest, 90);

    view->m_closeButton->onClick.Invoke();
    run.driver.Step(2);
    EXPECT_FALSE(run.DrawnText("bank_layout_a"));
}

} // namespace
} // namespace LevelEditorApp
