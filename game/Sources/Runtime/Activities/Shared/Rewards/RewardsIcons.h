#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"

namespace Client::Runtime {

// The icon of each reward id. Several entries may name one id: the first counts.
class RewardsIcons final {
public:
    struct IconData {
        std::string RewardId;
        std::shared_ptr<Engine::Sprite> Icon;
    };

    std::vector<IconData> Icons;

    // The first entry's icon for the id; null when no entry names it.
    std::shared_ptr<Engine::Sprite> Find(std::string_view rewardId) const;
    // Shows the id's icon on the image; an id without icon clears the image's picture.
    void SetIcon(const Engine::Ref<Engine::Image>& image, std::string_view rewardId) const;

    // The game's icons, read from the built-in "RewardsIcons" data: {"Icons": [{"RewardId":
    // id, "Icon": picture}]} with the pictures of PixelPicture. Missing or bad data is logged
    // and gives no icons; a bad entry is logged and left out.
    static std::shared_ptr<RewardsIcons> BuiltIn();
    static std::shared_ptr<RewardsIcons> Parse(std::string_view text);
};

} // namespace Client::Runtime
