/*
 * Answers typed reads of slash-separated keys and takes in newly delivered values. A read runs
 * Init, splits the key, asks the layer indexes in turn until one decides, and converts the JSON
 * value found to the requested type. A delivery waits in m_fetchedValues until ApplyFetchedValues
 * moves it into the downloaded layer, rebuilds that index, saves the layer and notifies listeners.
 * The indexes hold views and pointers into the layers, so a layer may change only together with a
 * Reindex call.
 */
#include "packages/platform/RemoteConfig/RemoteConfig.h"

#include <cmath>
#include <limits>

#include "engine/Core/Text.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Io/AtomicFile.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Json/JSON.h"
#include "packages/platform/Logging/Logs.h"
#include "packages/platform/Storage/Storage.h"

namespace SolVendar::RemoteConfig {

namespace {

using Engine::Json;

Layer ParseLayer(std::string_view json) {
    Json layer = JSON::Deserialize<Json>(json);
    if (!layer.is_object()) throw Engine::FormatError("a remote configuration layer must be a JSON object");
    return layer;
}

// Splits into `segments` (pointing into the key); empty segments stay.
void Split(std::string_view key, std::vector<std::string_view>& segments) {
    // At least one segment comes out, even for an empty key, so Lookup may call front() unchecked.
    // "a//b" gives "a", "" and "b".
    segments.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = key.find('/', start);
        if (slash == std::string_view::npos) {
            segments.push_back(key.substr(start));
            return;
        }
        segments.push_back(key.substr(start, slash - start));
        start = slash + 1;
    }
}

template <typename Int>
std::optional<Int> IntegerOf(const Json& value) {
    // Unsigned is tested before the general integer case, because is_number_integer also holds for
    // unsigned values and reading a large one as int64 would change it.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
        return static_cast<Int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(n);
    }
    if (value.is_number_float()) {
        // Halves to even (the default rounding mode).
        const double rounded = std::nearbyint(value.get<double>());
        // The upper bound is -min, a power of two that a double holds exactly; int64's max would
        // round up to 2^63 and let that value through. For int32, 2147483647.6 rounds to
        // 2147483648 and is refused. The negated test also refuses NaN.
        if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
              rounded < -static_cast<double>(std::numeric_limits<Int>::min())))
            return std::nullopt;
        return static_cast<Int>(rounded);
    }
    if (value.is_boolean()) return static_cast<Int>(value.get<bool>() ? 1 : 0);
    if (value.is_string()) return Engine::Strings::TryParse<Int>(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> BoolOf(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() != 0;
    if (value.is_number_integer()) return value.get<std::int64_t>() != 0;
    if (value.is_number_float()) return value.get<double>() != 0.0;
    if (value.is_string()) return Engine::Strings::TryParse<bool>(value.get_ref<const std::string&>());
    return std::nullopt;
}

// Whole numbers above 2^24 may lose their last digits: 16777217 reads as 16777216.
std::optional<float> FloatOf(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
    if (value.is_number_unsigned()) return static_cast<float>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return static_cast<float>(value.get<std::int64_t>());
    if (value.is_number_float()) return static_cast<float>(value.get<double>());
    if (value.is_string()) return Engine::Strings::TryParse<float>(value.get_ref<const std::string&>());
    return std::nullopt;
}

// The member named `name` of an object, or null.
const Json* Member(const Json& object, std::string_view name) {
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        if (key.size() == name.size() && key == name) return &value;
    return nullptr;
}

} // namespace

Layer ResourcesDefaultValuesProvider::LoadDefaultValues() {
    Json layer = JSON::DeserializeFromResources<Json>(m_path, Json(), true);
    return layer.is_object() ? layer : Json::object();
}

Layer StringDefaultValuesProvider::LoadDefaultValues() { return ParseLayer(m_json); }

// The provider can be swapped until Init first succeeds; after that it is not asked again.
RemoteConfig::RemoteConfig() : DefaultValuesProvider(std::make_shared<ResourcesDefaultValuesProvider>("RemoteConfig")) {}

void RemoteConfig::Init() {
    if (m_initialized) return;
    m_defaultValues = DefaultValuesProvider ? DefaultValuesProvider->LoadDefaultValues() : Json::object();
    Json saved = Storage::Lifetime().Load<Json>(SimpleStorageKey, Json());
    if (saved.is_object()) m_downloadedValues = std::move(saved);
    Reindex(m_defaultValues, m_defaultsIndex);
    Reindex(m_downloadedValues, m_downloadedIndex);
    // Set last, so that a provider or storage error leaves the object unloaded and the next read
    // tries again.
    m_initialized = true;
}

// The index borrows names and values from the layer's own storage and must be rebuilt before the
// next read once the layer is replaced. Clearing first leaves an empty index for an absent layer.
void RemoteConfig::Reindex(const std::optional<Layer>& layer, Index& index) {
    index.clear();
    if (!layer || !layer->is_object()) return;
    // The first of duplicate names wins, as a member search would find it.
    for (const auto& [key, value] : layer->get_ref<const Json::object_t&>()) index.emplace(key, &value);
}

// With {"a":{"b":5}}, "a" is TopLevel, "a/b" is Node, "a/c" is Missing and "a/c/d" is NotFound.
// Missing ends the search across layers, while NotFound lets the next layer answer. "a/b/c"
// throws, since 5 is neither an object nor a top-level value.
RemoteConfig::Found RemoteConfig::Lookup(const Index& index, const std::vector<std::string_view>& segments) {
    const auto top = index.find(segments.front());
    if (top == index.end()) return {};
    const Json* current = top->second;
    bool missing = false;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        // A missing member, a null or a top-level plain value ends the path here: not found.
        if (missing || (i == 1 && current->is_primitive())) return {};
        if (!current->is_object()) {
            std::string message = "cannot step by name \"";
            message.append(segments[i]).append("\" into a ").append(current->type_name());
            throw Engine::FormatError(message);
        }
        if (const Json* child = Member(*current, segments[i]))
            current = child;
        else
            missing = true;
    }
    if (missing) return {Kind::Missing, nullptr};
    return {segments.size() == 1 ? Kind::TopLevel : Kind::Node, current};
}

RemoteConfig::Found RemoteConfig::TryGetValue(std::string_view key) {
    Init();
    // The buffer is reused: readers run on the main thread and never re-enter a lookup.
    std::vector<std::string_view>& segments = m_segments;
    // The segments point into the caller's key and are valid only during this call; the next
    // lookup clears them before use.
    Split(key, segments);
    // An exception from a higher layer also ends the search: an override {"a":[1]} makes "a/x"
    // throw even if the defaults hold that path.
    for (const Index* index : {&m_overridesIndex, &m_downloadedIndex, &m_defaultsIndex}) {
        const Found found = Lookup(*index, segments);
        if (found.kind != Kind::NotFound) return found;
    }
    return {};
}

bool RemoteConfig::GetBoolWithExplicitDefaultValue(std::string_view key, bool defaultValue) {
    Init(); // a defaults provider error reaches the caller
    try {
        const Found found = TryGetValue(key);
        if (found.kind == Kind::NotFound) return defaultValue;
        // Missing must be tested before the value is touched, as its pointer is null. With a
        // default of true, a top-level null or a missing last member gives false, but a null
        // deeper down reaches BoolOf, has no conversion and gives true.
        if (found.kind == Kind::Missing || (found.kind == Kind::TopLevel && found.value->is_null())) return false;
        return BoolOf(*found.value).value_or(defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

std::int32_t RemoteConfig::GetIntWithExplicitDefaultValue(std::string_view key, std::int32_t defaultValue) {
    Init(); // a defaults provider error reaches the caller
    try {
        const Found found = TryGetValue(key);
        if (found.kind == Kind::NotFound) return defaultValue;
        if (found.kind == Kind::Missing || (found.kind == Kind::TopLevel && found.value->is_null())) return 0;
        // A value that does not fit gives the caller's default, not a clipped number: 3000000000
        // with default 7 reads as 7 here, while the long reader returns it whole.
        return IntegerOf<std::int32_t>(*found.value).value_or(defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

std::int64_t RemoteConfig::GetLongWithExplicitDefaultValue(std::string_view key, std::int64_t defaultValue) {
    Init(); // a defaults provider error reaches the caller
    try {
        const Found found = TryGetValue(key);
        if (found.kind == Kind::NotFound) return defaultValue;
        if (found.kind == Kind::Missing || (found.kind == Kind::TopLevel && found.value->is_null())) return 0;
        return IntegerOf<std::int64_t>(*found.value).value_or(defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

float RemoteConfig::GetFloatWithExplicitDefaultValue(std::string_view key, float defaultValue) {
    Init(); // a defaults provider error reaches the caller
    try {
        const Found found = TryGetValue(key);
        if (found.kind == Kind::NotFound) return defaultValue;
        if (found.kind == Kind::Missing || (found.kind == Kind::TopLevel && found.value->is_null())) return 0.0f;
        return FloatOf(*found.value).value_or(defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

std::optional<std::string> RemoteConfig::GetStringWithExplicitDefaultValue(std::string_view key,
                                                                           std::optional<std::string> defaultValue) {
    Init(); // a defaults provider error reaches the caller
    try {
        const Found found = TryGetValue(key);
        if (found.kind == Kind::NotFound) return defaultValue;
        // Unlike in the number readers, a null at any depth counts as no text here, so the default
        // is not used.
        if (found.kind == Kind::Missing || found.value->is_null()) return std::nullopt;
        const Json& value = *found.value;
        if (value.is_string()) return value.get<std::string>();
        // Only nodes are turned into text: {"a":5} read at "a" gives the default, but
        // {"a":{"b":5}} read at "a/b" gives "5".
        if (found.kind == Kind::TopLevel || value.is_structured()) return defaultValue;
        if (value.is_boolean()) return std::string(Engine::Strings::BoolText(value.get<bool>()));
        if (value.is_number_unsigned()) return Engine::Strings::ToString(value.get<std::uint64_t>());
        if (value.is_number_integer()) return Engine::Strings::ToString(value.get<std::int64_t>());
        if (value.is_number_float()) return Engine::Strings::ToString(value.get<double>());
        return defaultValue;
    } catch (...) {
        return defaultValue;
    }
}

void RemoteConfig::LogObjectFailure(std::string_view key, const std::exception_ptr& error) {
    // Without an error logger the line is not built, yet the exception entry below is still
    // written.
    if (auto* logger = Solvendar::Logging::Logs().Error()) {
        std::string line = "[SVDSDK][RemoteConfig] Failed to deserialize json object for key \"";
        line.append(key).append("\"");
        logger->Log(line);
    }
    Engine::Log::Exception(error);
}

void RemoteConfig::NewValuesFetched(std::optional<Layer> fetchedValues) {
    // Anything but an object counts as no values. The assignment below then also drops an earlier
    // delivery that was not applied yet.
    if (fetchedValues && !fetchedValues->is_object()) fetchedValues.reset();
    m_fetchedValues = std::move(fetchedValues);
    // Applying comes before Fetched, so handlers already read the new values when auto-apply is
    // on. An error thrown while applying keeps Fetched from being raised.
    if (AutoApplyFetchedValues) ApplyFetchedValues();
    Fetched.Invoke();
}

void RemoteConfig::ApplyFetchedValues() {
    if (!m_fetchedValues) return;
    // Loading first keeps a later lazy Init from putting the saved layer over the one applied
    // here. If it throws, the fetched values stay pending.
    Init();
    m_downloadedValues = std::move(m_fetchedValues);
    // A moved-from optional still counts as filled; without the reset, a second call would pass
    // the check at the top and apply a moved-from layer.
    m_fetchedValues.reset();
    Reindex(m_downloadedValues, m_downloadedIndex);
    Storage::Lifetime().Save(SimpleStorageKey, *m_downloadedValues);
    Json payload = Json::object();
    // The hash is computed from the file, so this has to follow the save.
    payload["hash"] = GetSavedConfigHash();
    Analytics::LogEvent("RemoteConfigSaved", payload);
    AnalyticsEventLogged.SafeInvoke(std::string("RemoteConfigSaved"), payload);
    // Only the first call completes the task; later applications leave its result as it is.
    m_configFetched.TrySetResult(true);
    Updated.SafeInvoke();
}

void RemoteConfig::SetLocalOverrides(std::string_view json) {
    // Parsing finishes before the assignment, so malformed text leaves the previous overrides and
    // their index in place.
    m_localOverrides = ParseLayer(json);
    Reindex(m_localOverrides, m_overridesIndex);
}

std::string RemoteConfig::GetSavedConfigHash() const {
    const Engine::FileReadResult read = Engine::AtomicFile::Read(Storage::Lifetime().FilePathForKey(SimpleStorageKey));
    // Any failed read gives "none", whatever its cause.
    if (!read.Ok()) return "none";
    return Engine::Crypto::ToHex(Engine::Crypto::Sha256(read.content));
}

} // namespace SolVendar::RemoteConfig
