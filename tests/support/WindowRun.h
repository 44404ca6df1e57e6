#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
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
        renderer = Open(runtime, width, height);
        ok = renderer != nullptr;
    }
    // Draws `runtime` into a new window of width × height and reads its input from there;
    // none when the window could not be made.
    static std::shared_ptr<::Engine::SdlRenderer> Open(::Engine::Runtime& runtime, int width, int height) {
        ::Engine::SdlWindowOptions options;
        options.width = width;
        options.height = height;
        options.software = true;
        options.audio = false;
        std::shared_ptr<::Engine::SdlRenderer> window = ::Engine::SdlRenderer::Create(options);
        if (!window) return nullptr;
        runtime.SetRenderer(window);
        runtime.SetInputSource(window->InputSource());
        ::Engine::Screen::SetSize(width, height);
        return window;
    }
    // The next frame written to `name` in the artifacts folder and read back (none when that
    // fails).
    std::optional<::Engine::PixelImage> Shoot(const std::string& name) {
        return Shoot(*renderer, name, [this] { driver.Step(); });
    }
    // The same for any runtime drawing into `window`, `frame` running its next frame.
    static std::optional<::Engine::PixelImage> Shoot(::Engine::SdlRenderer& window, const std::string& name,
                                                     const std::function<void()>& frame) {
        const std::filesystem::path shot = std::filesystem::path(HEX_ARTIFACTS_DIR) / name;
        std::error_code error;
        std::filesystem::create_directories(shot.parent_path(), error);
        window.RequestScreenshot(shot.string());
        frame();
        return ::Engine::ImageCodec::DecodeFile(shot.string());
    }
    // The first text of the last frame that reads `text`, or none.
    const ::Engine::DrawCommand* DrawnText(const std::string& text) const {
        for (const ::Engine::DrawCommand& c : renderer->LastFrame().commands)
            if (c.kind == ::Engine::DrawCommand::Kind::Text && c.text == text) return &c;
        return nullptr;
    }
    // Whether the last frame drew `text` wholly inside the window's width × height.
    ::testing::AssertionResult DrawnInside(const std::string& text, int width, int height) const {
        const ::Engine::DrawCommand* drawn = DrawnText(text);
        if (!drawn) return ::testing::AssertionFailure() << "'" << text << "' is not drawn";
        const ::Engine::Rect box = drawn->Bounds();
        if (box.x < 0 || box.y < 0 || box.x + box.width > static_cast<float>(width) || box.y + box.height > static_cast<float>(height))
            return ::testing::AssertionFailure() << "'" << text << "' is drawn at " << box.x << "," << box.y << " size " << box.width << "x"
                                                 << box.height << ", outside " << width << "x" << height;
        return ::testing::AssertionSuccess();
    }
    void TestBody() override {}
};

// How far a pixel's colour is from `want` (the sum of the channels' differences).
inline int ColourDistance(const ::Engine::Color32& at, const ::Engine::Color32& want) {
    return std::abs(at.r - want.r) + std::abs(at.g - want.g) + std::abs(at.b - want.b);
}

} // namespace Hexgame::Testing
