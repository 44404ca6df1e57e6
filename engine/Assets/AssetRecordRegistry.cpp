#include "engine/Assets/AssetRecordRegistry.h"

#include "engine/Assets/AssetBundleManifest.h"
#include "engine/Core/Errors.h"

namespace Engine {

AssetRecordRegistry& AssetRecordRegistry::Default() {
    static AssetRecordRegistry registry = [] {
        AssetRecordRegistry made;
        AssetBundleManifest::RegisterRecordType(made);
        return made;
    }();
    return registry;
}

void AssetRecordRegistry::Register(std::string type, Factory factory) { m_factories.Register(std::move(type), std::move(factory)); }

bool AssetRecordRegistry::Contains(std::string_view type) const { return m_factories.Contains(type); }

std::shared_ptr<Object> AssetRecordRegistry::Read(const Json& record, const AssetResolver& resolver) const {
    std::string type;
    std::shared_ptr<Object> made = m_factories.Make(record, resolver, type);
    if (!made) throw FormatError("record \"" + type + "\" could not be read");
    return made;
}

} // namespace Engine
