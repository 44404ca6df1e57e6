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

void AssetComponentRegistry::Register(std::string type, Factory factory) { m_factories.Register(std::move(type), std::move(factory)); }

bool AssetComponentRegistry::Contains(std::string_view type) const { return m_factories.Contains(type); }

std::shared_ptr<Component> AssetComponentRegistry::Make(const Json& description, const AssetResolver& resolver) const {
    std::string type;
    return m_factories.Make(description, resolver, type);
}

} // namespace Engine
