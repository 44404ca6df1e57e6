#pragma once

#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

class RewardsIcons;

namespace LeagueRewardLine {

// One league reward drawn: `amount` as hours or minutes for "infinite_life", else "x<amount>";
// `icon` the picture of the id, a random-booster id showing its booster's. An id without an
// icon leaves the image empty, warned under `who`.
void Dress(const Engine::Ref<Engine::Image>& icon, const Engine::Ref<Engine::TextLabel>& amountLabel, const std::string& id, int amount,
           const RewardsIcons* icons, const char* who);

} // namespace LeagueRewardLine
} // namespace Client::Runtime
