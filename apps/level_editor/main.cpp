/*
 * Starts the level editor: the arguments are parsed, then the shared shell gets the error, the
 * help flag, the help text and a callback that does the run. The run makes the data folder, the
 * optional window and the runtime, loads the editor's scene and steps frames to the end. The order
 * counts: the renderer and the server override are in place before the scene is loaded.
 */
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/level_editor/Cli/CommandLine.h"
#include "editor/Scene/LevelEditorScene.h"
#include "engine/App/AppShell.h"
#include "engine/App/Runtime.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/GameServer/GameServerConfig.h"

namespace {

// The editor's frame: landscape, the board on the left and the panels on the right.
Engine::SdlWindowOptions EditorWindow() {
    Engine::SdlWindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.resizable = true;
    return options;
}

// The development override of the game server: the built-in configuration pointed at the
// URL, served in place of the resource for the run (the level-layout commands read it).
void OverrideGameServer(const LevelEditorApp::CommandLine& command, Engine::Runtime& runtime,
                        Engine::ScopedResourceCatalogue& resources) {
    const std::optional<std::string> url = LevelEditorApp::GameServerUrl(command);
    if (!url) return;
    std::optional<SolVendar::GameServer::GameServerConfig> config = SolVendar::GameServer::GameServerConfig::LoadDefault();
    // Without a built-in configuration there is nothing to point at the URL, so the run goes on
    // with the resources as they are.
    if (!config) return;
    config->SetServerUrl(runtime.Settings(), *url);
    resources.Set(std::string(SolVendar::GameServer::GameServerConfig::ResourceName), config->ToJson().dump());
}

int Run(const LevelEditorApp::CommandLine& command, const std::vector<std::string_view>& arguments) {
    const Engine::DataFolders folders = Engine::DataFolders::Resolve(arguments);
    Engine::DataFolders::EnsureExists(folders.persistentData);
    std::shared_ptr<Engine::SdlRenderer> window;
    // A null window stands for headless from here on: the frame count, the runtime's options, the
    // screenshot branch and the final loop all test it.
    if (!command.headless && Engine::SdlWindow::DisplayAvailable()) window = Engine::SdlRenderer::Create(EditorWindow());
    long frames = command.FramesToRun(window != nullptr);
    Engine::Runtime runtime(Engine::AppShell::Options(folders, window == nullptr));
    if (window) {
        runtime.SetRenderer(window);
        runtime.SetInputSource(window->InputSource());
    }
    runtime.App().SetTargetFrameRate(60);
    // Lives until Run returns, so the override covers the loading frames and the main loop;
    // declared after runtime, it is destroyed before it.
    Engine::ScopedResourceCatalogue resources;
    OverrideGameServer(command, runtime, resources);
    auto& scenes = Engine::SceneManager::Current();
    Client::LevelEditor::LevelEditorScene::Register(scenes.Registry());
    const auto load = scenes.LoadSceneAsync(Client::LevelEditor::LevelEditorScene::Name, Engine::LoadSceneMode::Additive);
    // Loading advances as frames run, so up to ten are stepped here. They are not taken off the
    // count in frames.
    for (int i = 0; i < 10 && load && !load->IsDone(); ++i) runtime.Run(1);
    if (!load || !load->IsDone()) {
        std::fprintf(stderr, "level_editor: the scene %s did not load\n", Client::LevelEditor::LevelEditorScene::Name);
        return Engine::AppShell::kExitFailure;
    }
    if (command.screenshot) {
        if (!window) {
            std::fprintf(stderr, "level_editor: --screenshot needs a window; none is written\n");
        } else {
            // Without --frames a window would run until closed and have no last frame, so three
            // are used: two run first, the capture is requested, and the third is drawn by
            // RunToEnd. With --frames 1 the request comes before the single frame.
            if (!command.frames) frames = 3;
            if (frames > 1) runtime.Run(frames - 1);
            window->RequestScreenshot(*command.screenshot);
            frames = 1;
        }
    }
    return Engine::AppShell::RunToEnd(runtime, frames, "level_editor", window != nullptr);
}

} // namespace

// The level editor's executable: the "LevelEditor" scene in a window or headless.
// `level_editor --help` lists the options.
int main(int argc, char** argv) {
    // The views point into argv, which lasts as long as the program, so Run can read them again to
    // resolve the folders.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const LevelEditorApp::ParsedCommandLine parsed = LevelEditorApp::ParseCommandLine(arguments);
    return Engine::AppShell::Main("level_editor", parsed.error, parsed.options.help, LevelEditorApp::UsageText(),
                                  [&] { return Run(parsed.options, arguments); });
}
