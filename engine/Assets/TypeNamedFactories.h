#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/AssetResolver.h"
#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"

namespace Engine {

// Factories chosen by a JSON description's "type" text, shared by the bundle's registries.
// `Words` names what is made in their messages ("component", "component type", "a component
// must be an object"). A name registered twice throws DuplicateKeyError; Make throws
// FormatError for a description that is no object, has no "type" text or names an
// unregistered type, and wraps what a factory throws into a FormatError naming the type.
template <typename TMade>
class TypeNamedFactories final {
public:
    using Factory = std::function<std::shared_ptr<TMade>(const Json&, const AssetResolver&)>;
    struct Words {
        const char* kind;        // "record"
        const char* typeName;    // "asset record type"
        const char* notAnObject; // "a record must be a JSON object"
    };

    explicit TypeNamedFactories(Words words) : m_words(words) {}

    void Register(std::string type, Factory factory) {
        if (m_factories.count(type) != 0)
            throw DuplicateKeyError(std::string("The ") + m_words.typeName + " \"" + type + "\" is already registered.");
        m_factories.emplace(std::move(type), std::move(factory));
    }
    bool Contains(std::string_view type) const { return m_factories.find(type) != m_factories.end(); }

    // The made object and the type it was made as.
    std::shared_ptr<TMade> Make(const Json& description, const AssetResolver& resolver, std::string& type) const {
        if (!description.is_object()) throw FormatError(m_words.notAnObject);
        const auto named = description.find("type");
        if (named == description.end() || !named->is_string())
            throw FormatError(std::string("a ") + m_words.kind + " has no \"type\" text");
        type = named->get_ref<const std::string&>();
        const auto factory = m_factories.find(type);
        if (factory == m_factories.end()) throw FormatError(std::string("unknown ") + m_words.kind + " type \"" + type + "\"");
        try {
            return factory->second(description, resolver);
        } catch (const std::exception& error) {
            throw FormatError(std::string(m_words.kind) + " \"" + type + "\": " + error.what());
        }
    }

private:
    Words m_words;
    std::map<std::string, Factory, std::less<>> m_factories;
};

} // namespace Engine
