#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"

namespace Client::Runtime {

class ChipView;

// The look of one chip symbol: its chip template, its interface image and its colour
// (channels 0..255).
struct ChipColorData {
    Chip Id = u'\0';
    Engine::Ref<ChipView> ChipTemplate;
    std::shared_ptr<Engine::Sprite> Sprite;
    std::uint8_t R = 255, G = 255, B = 255, A = 255;

    Engine::Color Color() const {
        return {static_cast<float>(R) / 255.0f, static_cast<float>(G) / 255.0f, static_cast<float>(B) / 255.0f,
                static_cast<float>(A) / 255.0f};
    }
};

// One entry per symbol a board may show, the coin '0' included.
class ChipColorSettings final {
public:
    ChipColorSettings() = default;
    explicit ChipColorSettings(std::vector<ChipColorData> colors) : m_chipColors(std::move(colors)) {}

    const std::vector<ChipColorData>& ChipColors() const noexcept { return m_chipColors; }
    std::vector<ChipColorData>& MutableChipColors() noexcept { return m_chipColors; }
    // The first entry of the symbol, or none.
    const ChipColorData* Find(Chip id) const noexcept;

    // The built-in resource "ChipColorSettings": [{"Id": "a", "Color": [r, g, b, a]}, ...].
    // Each entry gets a hexagon sprite; templates are left to ChipTemplates. A missing or
    // unreadable resource, or a bad entry, is logged; what can be read is kept.
    static ChipColorSettings LoadBuiltIn();
    static ChipColorSettings FromJsonText(std::string_view text);

private:
    std::vector<ChipColorData> m_chipColors;
};

} // namespace Client::Runtime
