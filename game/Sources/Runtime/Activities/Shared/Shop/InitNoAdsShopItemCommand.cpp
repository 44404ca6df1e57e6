/*
 * Puts the configured number of ad-free days into the description, then hands the item to the
 * inherited card fill. The description is done before the first await, so it doesn't wait for the
 * picture, and a failure there is logged without stopping the fill.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/InitNoAdsShopItemCommand.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"

namespace Client::Runtime {

namespace {

// Every "{0}" of `text` replaced by `value`; other braces stay as they are.
std::string ReplaceArgument(std::string text, const std::string& value) {
    // The search resumes behind the inserted value, so inserted text is never scanned again and
    // the loop ends even if `value` held the placeholder. With "30", "{0} days {1}" becomes "30
    // days {1}".
    constexpr std::string_view Argument = "{0}";
    for (std::size_t at = text.find(Argument); at != std::string::npos; at = text.find(Argument, at + value.size()))
        text.replace(at, Argument.size(), value);
    return text;
}

} // namespace

void InitNoAdsShopItemCommand::Inject(Engine::DiContainer& container) {
    InitShopItemCommand::Inject(container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

void InitNoAdsShopItemCommand::RemapReferences(const Engine::CloneMap& map) {
    InitShopItemCommand::RemapReferences(map);
    map.Remap(m_descriptionText);
}

Engine::Task<> InitNoAdsShopItemCommand::Execute(SolVendar::LiveOpsSdk::ShopItem item, Engine::CancellationToken) {
    // The label's current text serves as the template, so the first fill uses up the placeholder
    // and a later fill of the same card finds nothing to replace.
    if (m_descriptionText && m_gameConfigurationProvider) {
        try {
            if (const auto configuration = m_gameConfigurationProvider->Configuration())
                m_descriptionText->SetText(ReplaceArgument(m_descriptionText->GetText(), std::to_string(configuration->NoAdsDays)));
        } catch (const std::exception& error) {
            Engine::Log::Warning("The ad-free card keeps its description: {}", error.what());
        }
    }
    // FillCard's result can be dropped because nothing after it touches the card.
    co_await FillCard(std::move(item));
}

} // namespace Client::Runtime
