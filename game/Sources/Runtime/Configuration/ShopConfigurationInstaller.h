#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Configuration/ShopConfiguration.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// Binds the built-in shop configuration for the scene; a missing or unreadable resource is
// logged ("Failed to load JSON file: ShopConfiguration") and binds an empty shop.
class ShopConfigurationInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

// Read-only properties of the item the given property holds, read on every read.
namespace ShopItemExtension {
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> Amount(
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<std::shared_ptr<const ShopItemConfiguration>>> item);
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> SoftPrice(
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<std::shared_ptr<const ShopItemConfiguration>>> item);
} // namespace ShopItemExtension

} // namespace Client::Runtime
