#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelPlaySetup.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {

// A tool's game field (the application's context as parent, no background) on a headless
// runtime of its own.
struct ToolWorld {
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedLogCapture log;
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Testing::TemporaryFolder folder{"game-field-tool"};
    Engine::Runtime runtime{Engine::Testing::EngineTest::InFolder(folder.path)};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::Ref<GameFieldSceneRoot> root;
    std::function<void()> afterFrame; // run after every frame, when set

    // A tool's options for `level` with the built-in hand records.
    static GameFieldScene::Options ToolOptions(std::shared_ptr<LevelConfiguration> level) {
        return GameFieldScene::Options::ForTool(level, std::make_shared<GameConfiguration>(),
                                                LevelPlaySetup::HandContext(level, LevelPlaySetup::HandRecords::Load()));
    }
    std::chrono::milliseconds Now() const { return std::chrono::duration_cast<std::chrono::milliseconds>(clock->Monotonic()); }
    void Frame() {
        driver.Step(1, std::chrono::milliseconds(16));
        if (afterFrame) afterFrame();
    }
    // Loads the scene and runs its start-up until the level has appeared (at most a minute).
    bool Load(GameFieldScene::Options options) {
        runtime.Scenes().Registry().Register(GameFieldScene::Name, GameFieldScene::Builder(std::move(options)));
        runtime.Scenes().LoadSceneAsync(GameFieldScene::Name);
        for (int i = 0; i < 10 && !root; ++i) {
            Frame();
            root = runtime.Scenes().FindObjectOfType<GameFieldSceneRoot>();
        }
        if (!root || !root->Play) return false;
        for (int i = 0; i < 4000 && !root->Play->Appeared->Value(); ++i) Frame();
        return root->Play->Appeared->Value();
    }
};

} // namespace Client::Runtime::Testing
