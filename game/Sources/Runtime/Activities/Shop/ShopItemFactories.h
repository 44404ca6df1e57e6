#pragma once

#include <string>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"

namespace Client::Runtime {

// Creates one single-item card, inactive and not yet placed.
class IShopItemFactory {
public:
    virtual ~IShopItemFactory() = default;
    virtual Engine::Ref<ShopItemView> Create() = 0;
};

// Creates one bundle card, inactive and not yet placed.
class IBundleItemFactory {
public:
    virtual ~IBundleItemFactory() = default;
    virtual Engine::Ref<BundleItemView> Create() = 0;
};

// Single-item cards drawn with the look: a panel of `size` with the product over the price,
// named `name`, the price in `priceColor`.
class LookShopItemFactory final : public IShopItemFactory {
public:
    LookShopItemFactory(std::string name, Engine::Vector2 size, Engine::Color priceColor)
        : m_name(std::move(name)), m_size(size), m_priceColor(priceColor) {}
    Engine::Ref<ShopItemView> Create() override;

private:
    std::string m_name;
    Engine::Vector2 m_size;
    Engine::Color m_priceColor;
};

// Bundle cards drawn with the look: a wide panel with the product over the price.
class LookBundleItemFactory final : public IBundleItemFactory {
public:
    Engine::Ref<BundleItemView> Create() override;
};

} // namespace Client::Runtime
