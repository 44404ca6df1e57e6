#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

namespace Engine {

// Polymorphic records chosen by their "type" field.
// - Register<Derived>("name") reads with Derived's from_json and writes with its to_json.
// - Read: a value that is not an object, has no text "type", or names no registered type is
//   logged and gives null; so does a factory that throws.
// - Write puts "type" first (unless the record writes it itself), then the record's fields.
// Registration is meant for start-up; reads and writes may run on any thread.
template <typename Base>
class JsonTypeRegistry final {
public:
    using Reader = std::function<std::shared_ptr<Base>(const Json&)>;
    using Writer = std::function<Json(const Base&)>;

    // The registry shared_ptr<Base> fields use when EnableJsonPolymorphic<Base> is true.
    static JsonTypeRegistry& Default() {
        static JsonTypeRegistry registry;
        return registry;
    }

    template <typename Derived>
    void Register(std::string type) {
        static_assert(std::is_base_of_v<Base, Derived>);
        Register(
            std::move(type), typeid(Derived),
            [](const Json& j) -> std::shared_ptr<Base> {
                auto value = std::make_shared<Derived>();
                j.get_to(*value);
                return value;
            },
            [](const Base& value) { return Json(static_cast<const Derived&>(value)); });
    }

    // A name registered twice throws DuplicateKeyError.
    void Register(std::string type, std::type_index dynamicType, Reader reader, Writer writer) {
        std::unique_lock lock(m_mutex);
        if (m_byName.count(type) != 0) throw DuplicateKeyError("The JSON type \"" + type + "\" is already registered.");
        m_byType.insert_or_assign(dynamicType, type);
        m_byName.emplace(std::move(type), Entry{std::move(reader), std::move(writer)});
    }

    bool Contains(std::string_view type) const {
        std::shared_lock lock(m_mutex);
        return m_byName.find(std::string(type)) != m_byName.end();
    }

    std::shared_ptr<Base> Read(const Json& j) const {
        if (!j.is_object()) {
            Log::Warning("Json: a polymorphic record must be an object, found {}", j.type_name());
            return nullptr;
        }
        const auto typeField = j.find("type");
        if (typeField == j.end() || !typeField->is_string()) {
            Log::Warning("Json: a polymorphic record has no \"type\" text");
            return nullptr;
        }
        const auto& type = typeField->template get_ref<const std::string&>();
        Reader reader;
        {
            std::shared_lock lock(m_mutex);
            const auto it = m_byName.find(type);
            if (it != m_byName.end()) reader = it->second.reader;
        }
        if (!reader) {
            Log::Warning("Json: unknown record type \"{}\"", type);
            return nullptr;
        }
        try {
            return reader(j);
        } catch (const std::exception& error) {
            Log::Warning("Json: record type \"{}\" could not be read: {}", type, error.what());
            return nullptr;
        }
    }

    // Null for a type that was never registered (logged).
    Json Write(const Base& value) const {
        std::string type;
        Writer writer;
        {
            std::shared_lock lock(m_mutex);
            const auto name = m_byType.find(std::type_index(typeid(value)));
            if (name != m_byType.end()) {
                type = name->second;
                writer = m_byName.at(type).writer;
            }
        }
        if (!writer) {
            Log::Warning("Json: no record type is registered for {}", typeid(value).name());
            return nullptr;
        }
        Json fields = writer(value);
        if (fields.is_object() && fields.contains("type")) return fields;
        Json out = Json::object();
        out["type"] = type;
        if (fields.is_object())
            for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = std::move(it.value());
        return out;
    }

private:
    struct Entry {
        Reader reader;
        Writer writer;
    };
    mutable std::shared_mutex m_mutex;
    std::map<std::string, Entry, std::less<>> m_byName;
    std::unordered_map<std::type_index, std::string> m_byType;
};

// Specialise as true to read and write std::shared_ptr<Base> through JsonTypeRegistry<Base>::Default().
template <typename Base>
inline constexpr bool EnableJsonPolymorphic = false;

} // namespace Engine

NLOHMANN_JSON_NAMESPACE_BEGIN

template <typename Base>
    requires Engine::EnableJsonPolymorphic<Base>
struct adl_serializer<std::shared_ptr<Base>> {
    static void to_json(Engine::Json& j, const std::shared_ptr<Base>& value) {
        if (value)
            j = Engine::JsonTypeRegistry<Base>::Default().Write(*value);
        else
            j = nullptr;
    }
    static void from_json(const Engine::Json& j, std::shared_ptr<Base>& value) {
        value = j.is_null() ? nullptr : Engine::JsonTypeRegistry<Base>::Default().Read(j);
    }
};

NLOHMANN_JSON_NAMESPACE_END
