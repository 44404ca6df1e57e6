/*
 * Shows one reward in the popup and keeps its task open until the item's effect has played.
 * Execute first hides what an earlier reward left visible, then finds the item by the section's
 * name in a table built per call.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/ShowWinnersWheelRewardCommand.h"

#include <fmt/format.h>

#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Whole hours are cut, not rounded: 9000 s is 2.5 and gives "2 hrs", 3600 s is exactly 1.0 and
// gives "1 hr", 1800 s gives "30 mins". Under a minute the result is "0 mins".
std::string ShowWinnersWheelRewardCommand::FormatTime(int seconds) {
    const double hours = seconds / 3600.0;
    if (hours > 1) return fmt::format("{} hrs", static_cast<long long>(hours));
    if (hours == 1) return "1 hr";
    return fmt::format("{} mins", (seconds / 60) % 60);
}

void ShowWinnersWheelRewardCommand::RemapReferences(const Engine::CloneMap& map) {
    NoResponseComponentAsyncCommand::RemapReferences(map);
    // The lists hold pointers so that Remap changes the members; a list of the references
    // themselves would remap copies.
    for (auto* object : {&m_popup, &m_coinsLow, &m_coinsMedium, &m_coinsHigh, &m_shuffle, &m_hammer, &m_hand, &m_lives}) map.Remap(*object);
    for (auto* label : {&m_coinsLowText, &m_coinsMediumText, &m_coinsHighText, &m_shuffleText, &m_hammerText, &m_handText, &m_livesText})
        map.Remap(*label);
    for (auto* effect : {&m_addCoinsEffect, &m_addLivesEffect, &m_hammerEffect, &m_shuffleEffect, &m_handEffect, &m_showPopupEffect,
                         &m_hidePopupEffect})
        map.Remap(*effect);
}

Engine::Task<> ShowWinnersWheelRewardCommand::Execute(WinnersWheelRewardConfig reward, Engine::CancellationToken) {
    for (const auto& item : {m_coinsLow, m_coinsMedium, m_coinsHigh, m_shuffle, m_hammer, m_hand, m_lives})
        if (item) item->SetActive(false);
    m_popup->SetActive(true);
    struct Item {
        const char* name;
        Engine::Ref<Engine::GameObject> object;
        Engine::Ref<Engine::TextLabel> label;
        Effects::EffectRef effect;
        std::string text;
    };
    const std::string amount = std::to_string(reward.Amount());
    // The text of each row is made on each call, but just the row whose name matches is used.
    const Item items[] = {
        {"coins_ww_low", m_coinsLow, m_coinsLowText, m_addCoinsEffect, "x" + amount},
        {"coins_ww_medium", m_coinsMedium, m_coinsMediumText, m_addCoinsEffect, "x" + amount},
        {"coins_ww_high", m_coinsHigh, m_coinsHighText, m_addCoinsEffect, "x" + amount},
        {"powerup_low", m_shuffle, m_shuffleText, m_shuffleEffect, amount},
        {"powerup_medium", m_hammer, m_hammerText, m_hammerEffect, amount},
        {"powerup_high", m_hand, m_handText, m_handEffect, amount},
        {"infinite_life", m_lives, m_livesText, m_addLivesEffect, FormatTime(reward.Amount())},
    };
    Effects::EffectRef awaited;
    for (const Item& item : items) {
        if (reward.Name() != item.name) continue;
        item.object->SetActive(true);
        item.label->SetText(item.text);
        awaited = item.effect;
    }
    // The show effect is started and left to run; the wait below is for the item's effect only,
    // and awaited stays empty when no name matched.
    if (m_showPopupEffect) m_showPopupEffect->Play();
    if (awaited) co_await awaited->PlayAsync();
}

} // namespace Client::Runtime
