#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Storage/Resources.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

std::shared_ptr<const Haptic::HapticConfig> HapticsConfigurationProvider::Configuration() {
    if (m_loaded) return m_builtIn;
    m_loaded = true;
    const std::optional<std::string> text = ::Engine::Resources::LoadText(ResourceName);
    std::optional<::Engine::Json> json = text ? ::Engine::ParseJson(*text, ResourceName) : std::nullopt;
    if (!json || !json->is_object()) {
        ::Engine::Log::Error("Failed to load JSON file: {}", ResourceName);
        return nullptr;
    }
    m_builtIn = std::make_shared<const Haptic::HapticConfig>(json->get<Haptic::HapticConfig>());
    return m_builtIn;
}

std::optional<Haptic::HapticConfig::HapticEntry> HapticsConfigurationProvider::FirstEntry(Haptic::HapticConfig::EntryType type) {
    const std::shared_ptr<const Haptic::HapticConfig> config = Configuration();
    if (!config) return std::nullopt;
    return config->FirstEntry(type);
}

::BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const Haptic::HapticConfig>> HapticsConfigurationProvider::ConfigurationAsProperty() {
    return std::make_shared<::BehaviorTree::FuncStateProperty<std::shared_ptr<const Haptic::HapticConfig>>>(
        [this] { return Configuration(); });
}

} // namespace Client::Runtime
