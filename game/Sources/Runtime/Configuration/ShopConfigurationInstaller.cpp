/*
 * Binds the shop into the container and derives number properties from a property that holds a
 * shop item. The two halves share no state: the derived properties work on the item property they
 * are given, not on the bound shop.
 */
#include "game/Sources/Runtime/Configuration/ShopConfigurationInstaller.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

void ShopConfigurationInstaller::InstallBindings(Engine::DiContainer& container) {
    const std::optional<std::string> text = Engine::Resources::LoadText(ShopConfiguration::ResourceName);
    std::optional<ShopConfiguration> shop = text ? ShopConfiguration::Parse(*text) : std::nullopt;
    // A missing resource and a failed parse meet here; an empty shop is bound so that
    // ShopConfiguration can be resolved in both cases.
    if (!shop) {
        Engine::Log::Error("Failed to load JSON file: {}", ShopConfiguration::ResourceName);
        shop.emplace(std::vector<ShopItemConfiguration>{});
    }
    container.Bind<ShopConfiguration>().FromInstance(std::make_shared<ShopConfiguration>(std::move(*shop))).AsSingle();
}

namespace {

using ItemProperty = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<std::shared_ptr<const ShopItemConfiguration>>>;

// Turns an empty property into an exception, so the callers can dereference the result directly.
std::shared_ptr<const ShopItemConfiguration> Held(const ItemProperty& item) {
    std::shared_ptr<const ShopItemConfiguration> value = item->Value();
    if (!value) throw Engine::NullReferenceError("The shop item property holds no item.");
    return value;
}

} // namespace

std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> ShopItemExtension::Amount(ItemProperty item) {
    // Captures the property, not its item: the item is looked up when the function runs, and the
    // shared pointer keeps the property alive until then.
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([item] { return Held(item)->Amount(); });
}

std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> ShopItemExtension::SoftPrice(ItemProperty item) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([item] { return Held(item)->SoftPrice(); });
}

} // namespace Client::Runtime
