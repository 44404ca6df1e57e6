#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "packages/behaviortree/Extensions/File/FileBT.h"

// The game's executable. For now: run --frames N frames of the headless frame loop, with the
// persistent-data folder of --data-dir (or its defaults) and its settings store.
int main(int argc, char** argv) {
    long frames = 1;
    bool framesGiven = false;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") headless = true;
        if (arg == "--frames" && i + 1 < argc) {
            framesGiven = true;
            std::string_view value = argv[++i];
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (ec != std::errc{} || ptr != value.data() + value.size() || frames < 0) {
                std::fprintf(stderr, "hexgame: --frames takes a whole number, got '%s'\n", argv[i]);
                return 2;
            }
        }
    }

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Engine::DataFolders folders = Engine::DataFolders::Resolve(arguments);
    Engine::DataFolders::EnsureExists(folders.persistentData);
    // Trees may delete files only inside the persistent-data folder.
    BehaviorTree::BT::FileBT::SetAllowedRoot(folders.persistentData);
    // A window when a display exists and --headless is not given; then the loop runs until
    // the window closes unless --frames limits it.
    std::shared_ptr<Engine::SdlRenderer> window;
    if (!headless && Engine::SdlWindow::DisplayAvailable()) window = Engine::SdlRenderer::Create({});
    if (window && !framesGiven) frames = -1;
    Engine::RuntimeOptions options;
    options.headless = window == nullptr;
    options.persistentDataPath = folders.persistentData;
    options.resourcesPath = folders.resources;
    options.settings = Engine::OpenSettingsStore(folders.persistentData / "settings.sqlite3");
    Engine::Runtime runtime(std::move(options));
    if (window) {
        runtime.SetRenderer(window);
        runtime.SetInputSource(window->InputSource());
    }

    long ran = runtime.Run(frames);
    runtime.Settings().Save();
    runtime.Shutdown();
    std::printf("hexgame: ran %ld frames %s\n", ran, window ? "in a window" : "headless");
    return 0;
}
