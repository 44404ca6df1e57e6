#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitShopItemCommand.h"

namespace Client::Runtime {

// A single-item card (coins, a booster, lives, the ad-free offer): the command that fills it.
class ShopItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Client::Runtime::InitShopItemCommand> m_initShopItemCommand;

    const Engine::Ref<Client::Runtime::InitShopItemCommand>& InitShopItemCommand() const noexcept { return m_initShopItemCommand; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
