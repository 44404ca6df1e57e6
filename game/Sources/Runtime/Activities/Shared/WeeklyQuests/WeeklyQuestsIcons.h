#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Render/Sprite.h"

namespace Client::Runtime {

// The icon of each quest type. Several entries may name one type: the first counts.
class WeeklyQuestsIcons final {
public:
    struct IconData {
        std::string QuestType;
        std::shared_ptr<Engine::Sprite> Icon;
    };

    std::vector<IconData> Icons;

    // The first entry naming the type; null when none does.
    const IconData* Find(std::string_view questType) const;

    // The game's icons: one shape per quest type of the built-in configuration.
    static std::shared_ptr<WeeklyQuestsIcons> BuiltIn();
};

} // namespace Client::Runtime
