#include "engine/Assets/AssetRecordRegistry.h"

#include "engine/Core/Errors.h"

namespace Engine {

AssetRecordRegistry& AssetRecordRegistry::Default() {
    static AssetRecordRegistry registry;
    return registry;
}

void AssetRecordRegistry::Register(std::string type, Factory factory) {
    if (m_factories.count(type) != 0) throw DuplicateKeyError("The asset record type \"" + type + "\" is already registered.");
    m_factories.emplace(std::move(type), std::move(factory));
}

bool AssetRecordRegistry::Contains(std::string_view type) const { return m_factories.find(type) != m_factories.end(); }

std::shared_ptr<Object> AssetRecordRegistry::Read(const Json& record, const AssetResolver& resolver) const {
    if (!record.is_object()) throw FormatError("a record must be a JSON object");
    const auto type = record.find("type");
    if (type == record.end() || !type->is_string()) throw FormatError("a record has no \"type\" text");
    const auto& name = type->get_ref<const std::string&>();
    const auto factory = m_factories.find(name);
    if (factory == m_factories.end()) throw FormatError("unknown record type \"" + name + "\"");
    std::shared_ptr<Object> made;
    try {
        made = factory->second(record, resolver);
    } catch (const std::exception& error) {
        throw FormatError("record \"" + name + "\": " + error.what());
    }
    if (!made) throw FormatError("record \"" + name + "\" could not be read");
    return made;
}

} // namespace Engine
