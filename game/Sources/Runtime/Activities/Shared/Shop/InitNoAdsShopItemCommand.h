#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitShopItemCommand.h"

namespace Client::Runtime {

class GameConfigurationProvider;

// Fills the ad-free card: the description's "{0}" becomes GameConfiguration.NoAdsDays (plain
// replacement, the text is never used as a format string; without a configuration the
// description stays), then the single-card steps. The provider left unset is injected.
class InitNoAdsShopItemCommand final : public InitShopItemCommand {
public:
    Engine::Ref<Engine::TextLabel> m_descriptionText;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    Engine::Task<> Execute(SolVendar::LiveOpsSdk::ShopItem item, Engine::CancellationToken cancellationToken) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitNoAdsShopItemCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
