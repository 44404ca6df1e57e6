#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Event.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace SolVendar::RemoteConfig {

// A layer: a JSON object from top-level key to value. A top-level value that is not an object
// or an array is a plain value; everything below the top level is a node.
using Layer = Engine::Json;

class IDefaultValuesProvider {
public:
    virtual ~IDefaultValuesProvider() = default;
    virtual Layer LoadDefaultValues() = 0;
};

// The built-in resource `path`, read optionally: missing, unreadable or not an object gives an
// empty layer (a parse error is logged by the JSON helper).
class ResourcesDefaultValuesProvider final : public IDefaultValuesProvider {
public:
    explicit ResourcesDefaultValuesProvider(std::string path) : m_path(std::move(path)) {}
    Layer LoadDefaultValues() override;

private:
    std::string m_path;
};

// The text parsed as a layer; a parse error (or text that is not an object) reaches the caller.
class StringDefaultValuesProvider final : public IDefaultValuesProvider {
public:
    explicit StringDefaultValuesProvider(std::string json) : m_json(std::move(json)) {}
    Layer LoadDefaultValues() override;

private:
    std::string m_json;
};

class DictionaryDefaultValuesProvider final : public IDefaultValuesProvider {
public:
    explicit DictionaryDefaultValuesProvider(Layer values) : m_values(std::move(values)) {}
    Layer LoadDefaultValues() override { return m_values; }

private:
    Layer m_values;
};

// Remotely tunable values by key ("/" steps into nodes), from three layers searched in order:
// local overrides, the downloaded (saved) layer, the defaults. The first layer that finds the
// path decides, even with a null value. Loads lazily on the first read. Main thread only.
class RemoteConfig final {
public:
    static constexpr const char* SimpleStorageKey = "SVDAnalytics/remote_config";

    RemoteConfig();

    // Completes with true at the first ApplyFetchedValues of the run that had values.
    Engine::Task<bool> FetchingTask() const { return m_configFetched.Task(); }
    // After every delivery of values (handlers' errors reach NewValuesFetched's caller).
    Engine::Event<> Fetched;
    // After every application of values (raised safely: a handler's error is logged).
    Engine::Event<> Updated;
    // Raised with each analytics event this class logs (name, payload) after the event went
    // to the shared analytics facade.
    Engine::Event<const std::string&, const Engine::Json&> AnalyticsEventLogged;

    bool AutoApplyFetchedValues = true;
    std::shared_ptr<IDefaultValuesProvider> DefaultValuesProvider;

    // The init response's settings (none when it had no settings).
    void NewValuesFetched(std::optional<Layer> fetchedValues);
    // Makes the received values current: saved under SimpleStorageKey (a save error reaches the
    // caller, with the layer already replaced), "RemoteConfigSaved" {"hash"}, FetchingTask,
    // Updated. Nothing without received values.
    void ApplyFetchedValues();
    // Malformed text (or text that is not an object) throws FormatError.
    void SetLocalOverrides(std::string_view json);

    // Every reader loads the layers first (an error of the defaults provider reaches the
    // caller). The scalar and text readers never fail on a value and never log.
    bool GetBoolWithExplicitDefaultValue(std::string_view key, bool defaultValue);
    std::int32_t GetIntWithExplicitDefaultValue(std::string_view key, std::int32_t defaultValue);
    std::int64_t GetLongWithExplicitDefaultValue(std::string_view key, std::int64_t defaultValue);
    float GetFloatWithExplicitDefaultValue(std::string_view key, float defaultValue);
    std::optional<std::string> GetStringWithExplicitDefaultValue(std::string_view key, std::optional<std::string> defaultValue);
    bool GetBool(std::string_view key) { return GetBoolWithExplicitDefaultValue(key, false); }
    std::int32_t GetInt(std::string_view key) { return GetIntWithExplicitDefaultValue(key, 0); }
    std::int64_t GetLong(std::string_view key) { return GetLongWithExplicitDefaultValue(key, 0); }
    float GetFloat(std::string_view key) { return GetFloatWithExplicitDefaultValue(key, 0.0f); }
    std::optional<std::string> GetString(std::string_view key) { return GetStringWithExplicitDefaultValue(key, std::nullopt); }

    // The value converted by the JSON reader; T's default when not found or null; a conversion
    // error logs "[SVDSDK][RemoteConfig] Failed to deserialize json object for key "<key>"" and
    // an exception entry, and gives T's default.
    template <typename T>
    T GetObject(std::string_view key) {
        Init();
        try {
            const Found found = TryGetValue(key);
            if (found.kind == Kind::NotFound || found.kind == Kind::Missing) return T{};
            if (found.kind == Kind::TopLevel && found.value->is_null()) return T{};
            return found.value->template get<T>();
        } catch (...) {
            LogObjectFailure(key, std::current_exception());
            return T{};
        }
    }
    template <typename T>
    T Get(std::string_view key) {
        return GetObject<T>(key);
    }
    // The elements of an array node, each converted; any error is logged and gives none.
    template <typename T>
    std::optional<std::vector<T>> GetObjectsArray(std::string_view key) {
        Init();
        try {
            const Found found = TryGetValue(key);
            if (found.kind == Kind::NotFound || found.value == nullptr) return std::nullopt;
            if (!found.value->is_array())
                throw Engine::FormatError("the value is not an array node");
            std::vector<T> items;
            for (const auto& child : *found.value) items.push_back(child.template get<T>());
            return items;
        } catch (...) {
            LogObjectFailure(key, std::current_exception());
            return std::nullopt;
        }
    }

    // "none" without a saved file, else the SHA-256 of its bytes in lower-case hexadecimal.
    std::string GetSavedConfigHash() const;

private:
    enum class Kind { NotFound, Missing, TopLevel, Node };
    struct Found {
        Kind kind = Kind::NotFound;
        const Engine::Json* value = nullptr; // null for Missing
    };

    void Init();
    // Throws FormatError when a segment steps by name into an array or a value node.
    Found TryGetValue(std::string_view key);
    // A layer's top-level members by name (rebuilt whenever the layer is replaced).
    using Index = std::unordered_map<std::string_view, const Engine::Json*>;
    static Found Lookup(const Index& index, const std::vector<std::string_view>& segments);
    static void Reindex(const std::optional<Layer>& layer, Index& index);
    static void LogObjectFailure(std::string_view key, const std::exception_ptr& error);

    bool m_initialized = false;
    std::optional<Layer> m_defaultValues;
    std::optional<Layer> m_downloadedValues;
    std::optional<Layer> m_fetchedValues;
    std::optional<Layer> m_localOverrides;
    Engine::TaskCompletionSource<bool> m_configFetched;
    std::vector<std::string_view> m_segments;
    Index m_overridesIndex, m_downloadedIndex, m_defaultsIndex;
};

} // namespace SolVendar::RemoteConfig
