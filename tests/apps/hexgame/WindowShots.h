#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Render/DrawList.h"
#include "engine/Render/PixelImage.h"
#include "tests/apps/hexgame/WindowRun.h"

namespace Hexgame::Testing {

// Draws one frame into build/<preset>/artifacts/<name> and reads it back; null when it could
// not be written or read.
inline std::shared_ptr<Engine::PixelImage> Shoot(WindowRun& run, const std::string& name) {
    const std::filesystem::path folder(HEX_ARTIFACTS_DIR);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path shot = folder / name;
    run.renderer->RequestScreenshot(shot.string());
    run.driver.Step();
    auto image = Engine::ImageCodec::DecodeFile(shot.string());
    return image ? std::make_shared<Engine::PixelImage>(std::move(*image)) : nullptr;
}

// The text `text` as the last frame drew it; null when it did not.
inline const Engine::DrawCommand* DrawnText(const WindowRun& run, const std::string& text) {
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        if (c.kind == Engine::DrawCommand::Kind::Text && c.text == text) return &c;
    return nullptr;
}

// How far a pixel's colour is from `want` (the sum of the channels' differences).
inline int ColourDistance(const Engine::Color32& at, const Engine::Color32& want) {
    return std::abs(at.r - want.r) + std::abs(at.g - want.g) + std::abs(at.b - want.b);
}

} // namespace Hexgame::Testing
