/*
 * Turns a JSON palette and its rows of key characters into a point-filtered sprite. Read checks
 * the palette, then the rows, and only then creates the texture, so a refused picture never leaves
 * a half-filled one. Its own checks leave through Fail, which logs the reason and returns null.
 */
#include "game/Sources/Runtime/Configuration/Pictures/PixelPicture.h"

#include <array>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Math/Color.h"
#include "engine/Render/Texture.h"

namespace Client::Runtime::PixelPicture {

namespace {

std::shared_ptr<Engine::Sprite> Fail(const std::string& what, const std::string& why) {
    Engine::Log::Error("[Pictures] {}: {}; drawn without a picture.", what, why);
    return nullptr;
}

} // namespace

std::shared_ptr<Engine::Sprite> Read(const nlohmann::json& picture, const std::string& what) {
    if (!picture.is_object()) return Fail(what, "the picture is not an object");
    const auto palette = picture.find("Palette");
    const auto pixels = picture.find("Pixels");
    if (palette == picture.end() || !palette->is_object()) return Fail(what, "no palette");
    if (pixels == picture.end() || !pixels->is_array() || pixels->empty()) return Fail(what, "no pixel rows");
    // One slot for each byte value lets a pixel find its colour by index. An empty slot means that
    // the palette does not name that key.
    std::array<std::optional<Engine::Color>, 256> colours{};
    for (const auto& [key, value] : palette->items()) {
        // size() counts bytes, so a character that takes several bytes in UTF-8 is refused as a
        // key.
        if (key.size() != 1 || !value.is_string()) return Fail(what, "a palette entry is not one key and a colour");
        const auto colour = Engine::ColorUtility::ParseHtmlString(value.get<std::string>());
        if (!colour) return Fail(what, "the colour of '" + key + "' does not read");
        colours[static_cast<unsigned char>(key[0])] = colour;
    }
    const int height = static_cast<int>(pixels->size());
    if (height > MaxSide) return Fail(what, "too many rows");
    std::size_t width = 0;
    for (const auto& row : *pixels) {
        if (!row.is_string()) return Fail(what, "a row is not text");
        const std::size_t length = row.get_ref<const std::string&>().size();
        // Width 0 means that no row has been measured yet, so the first row sets the width:
        // lengths 6, 6, 5 fail at the third row.
        if (width == 0) width = length;
        if (length == 0 || length != width) return Fail(what, "rows of unequal length");
    }
    if (width > static_cast<std::size_t>(MaxSide)) return Fail(what, "rows too long");
    auto texture = std::make_shared<Engine::Texture2D>(static_cast<int>(width), height, what);
    for (int y = 0; y < height; ++y) {
        // get_ref needs a string here, which the loop above has already checked for each row.
        const std::string& row = (*pixels)[static_cast<std::size_t>(y)].get_ref<const std::string&>();
        for (std::size_t x = 0; x < width; ++x) {
            const auto& colour = colours[static_cast<unsigned char>(row[x])];
            // Rows run from the top while the texture's y runs from the bottom: with height 2, row
            // 0 goes to y 1 and row 1 to y 0.
            texture->SetPixel(static_cast<int>(x), height - 1 - y, colour ? *colour : Engine::Color{0, 0, 0, 0});
        }
    }
    texture->SetFilterMode(Engine::FilterMode::Point);
    texture->Apply();
    return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), {0.5f, 0.5f},
                                  static_cast<float>(width));
}

} // namespace Client::Runtime::PixelPicture
