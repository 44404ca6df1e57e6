#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Client::Runtime {

// One coin-shop offer: boosters of an id for a coin price. Fixed once read.
class ShopItemConfiguration final {
public:
    ShopItemConfiguration(std::string id, int amount, int softPrice)
        : m_id(std::move(id)), m_amount(amount), m_softPrice(softPrice) {}
    const std::string& Id() const noexcept { return m_id; }
    int Amount() const noexcept { return m_amount; }
    int SoftPrice() const noexcept { return m_softPrice; }

private:
    std::string m_id;
    int m_amount;
    int m_softPrice;
};

// The coin shop's offers (built-in resource "ShopConfiguration", {"Items": [...]}).
class ShopConfiguration final {
public:
    static constexpr std::string_view ResourceName = "ShopConfiguration";

    explicit ShopConfiguration(std::vector<ShopItemConfiguration> items) : m_items(std::move(items)) {}
    const std::vector<ShopItemConfiguration>& Items() const noexcept { return m_items; }

    // None, logged, when the text is no JSON object; an item that is no object is skipped.
    static std::optional<ShopConfiguration> Parse(std::string_view text);

private:
    std::vector<ShopItemConfiguration> m_items;
};

} // namespace Client::Runtime
