#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/AssetResolver.h"
#include "engine/Assets/TypeNamedFactories.h"
#include "engine/Json/Json.h"
#include "engine/Scenes/Object.h"

namespace Engine {

// The data-record types a bundle may hold, by their "type" text (the game's own assets, such
// as a theme record whose fields name the bundle's templates and clips).
// - Register("name", factory): the factory reads the record's JSON with the bundle's other
//   assets at hand and throws on a bad record.
// - Read: the record; FormatError for an unregistered type or a record the factory refuses.
// Registration is meant for start-up, on the main thread.
class AssetRecordRegistry final {
public:
    using Factory = TypeNamedFactories<Object>::Factory;

    // The registry bundles read with; the engine's "AssetBundleManifest" is registered on first use.
    static AssetRecordRegistry& Default();

    // A name registered twice throws DuplicateKeyError.
    void Register(std::string type, Factory factory);
    bool Contains(std::string_view type) const;
    std::shared_ptr<Object> Read(const Json& record, const AssetResolver& resolver) const;

private:
    TypeNamedFactories<Object> m_factories{{"record", "asset record type", "a record must be a JSON object"}};
};

} // namespace Engine
