#include "engine/Assets/AssetComponentRegistry.h"

#include "engine/Assets/EngineAssetComponents.h"
#include "engine/Core/Errors.h"

namespace Engine {

AssetComponentRegistry& AssetComponentRegistry::Default() {
    static AssetComponentRegistry registry = [] {
        AssetComponentRegistry made;
        EngineAssetComponents::RegisterInto(made);
        return made;
    }();
    return registry;
}

void AssetComponentRegistry::Register(std::string type, Factory factory) {
    if (m_factories.count(type) != 0) throw DuplicateKeyError("The component type \"" + type + "\" is already registered.");
    m_factories.emplace(std::move(type), std::move(factory));
}

bool AssetComponentRegistry::Contains(std::string_view type) const { return m_factories.find(type) != m_factories.end(); }

std::shared_ptr<Component> AssetComponentRegistry::Make(const Json& description, const AssetResolver& resolver) const {
    if (!description.is_object()) throw FormatError("a component must be an object");
    const auto type = description.find("type");
    if (type == description.end() || !type->is_string()) throw FormatError("a component has no \"type\" text");
    const auto& name = type->get_ref<const std::string&>();
    const auto factory = m_factories.find(name);
    if (factory == m_factories.end()) throw FormatError("unknown component type \"" + name + "\"");
    try {
        return factory->second(description, resolver);
    } catch (const std::exception& error) {
        throw FormatError("component \"" + name + "\": " + error.what());
    }
}

} // namespace Engine
