#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Render/PixelImage.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
#include "tests/engine/App/EngineTest.h"

namespace Hexgame::Testing {

// Skips the test without a display (fails it when HEX_REQUIRE_DISPLAY is set).
#define HEX_REQUIRE_WINDOW()                                                                       \
    do {                                                                                           \
        if (!::Engine::SdlWindow::DisplayAvailable()) {                                            \
            if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required"; \
            GTEST_SKIP() << "no display (run under xvfb-run)";                                     \
        }                                                                                          \
    } while (false)

// An engine runtime drawing into a real window of width × height (the software renderer, no
// audio) and reading its input; `ok` is false when the window could not be made.
struct WindowRun : ::Engine::Testing::EngineTest {
    std::shared_ptr<::Engine::SdlRenderer> renderer;
    bool ok = false;

    WindowRun(int width, int height) {
        ::Engine::SdlWindowOptions options;
        options.width = width;
        options.height = height;
        options.software = true;
        options.audio = false;
        renderer = ::Engine::SdlRenderer::Create(options);
        if (!renderer) return;
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(renderer->InputSource());
        ::Engine::Screen::SetSize(width, height);
        ok = true;
    }
    // The next frame written to `name` in the artifacts folder and read back (none when that
    // fails).
    std::optional<::Engine::PixelImage> Shoot(const std::string& name) {
        const std::filesystem::path shot = std::filesystem::path(HEX_ARTIFACTS_DIR) / name;
        std::error_code error;
        std::filesystem::create_directories(shot.parent_path(), error);
        renderer->RequestScreenshot(shot.string());
        driver.Step();
        return ::Engine::ImageCodec::DecodeFile(shot.string());
    }
    // The first text of the last frame that reads `text`, or none.
    const ::Engine::DrawCommand* DrawnText(const std::string& text) const {
        for (const ::Engine::DrawCommand& c : renderer->LastFrame().commands)
            if (c.kind == ::Engine::DrawCommand::Kind::Text && c.text == text) return &c;
        return nullptr;
    }
    void TestBody() override {}
};

// How far a pixel's colour is from `want` (the sum of the channels' differences).
inline int ColourDistance(const ::Engine::Color32& at, const ::Engine::Color32& want) {
    return std::abs(at.r - want.r) + std::abs(at.g - want.g) + std::abs(at.b - want.b);
}

} // namespace Hexgame::Testing
