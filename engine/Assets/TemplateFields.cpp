/*
 * Reads single fields out of a JSON object for the template and component readers. A typed reader
 * looks its key up with Find, hands back the caller's default untouched when the key is absent,
 * and otherwise checks the value before converting it. Refusals of a value go through Bad, so
 * their messages share one shape, and the float-based readers pass their numbers through Number.
 * OnlyFields works the other way round, looking for keys that no reader would ask for.
 */
#include "engine/Assets/TemplateFields.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Core/Errors.h"

namespace Engine::TemplateFields {
namespace {

// The pointer refers into `object`, so it is good only while that object lives unchanged. A key
// present with a JSON null is found, so it is refused as a wrong kind rather than defaulted.
const Json* Find(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

[[noreturn]] void Bad(std::string_view key, const char* what) {
    throw FormatError("\"" + std::string(key) + "\" must be " + what);
}

float Number(const Json& value, std::string_view key) {
    if (!value.is_number()) Bad(key, "a number");
    const double number = value.get<double>();
    // Checked while still a double, because casting a value beyond float's range is undefined:
    // 1e39 is refused here.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) Bad(key, "a finite number");
    return static_cast<float>(number);
}

} // namespace

int Int(const Json& object, std::string_view key, int defaultValue) {
    const Json* value = Find(object, key);
    if (!value) return defaultValue;
    if (!value->is_number_integer()) Bad(key, "a whole number");
    // Read wider than int so that 3000000000 reaches the range check instead of being cut to 32
    // bits first.
    const auto number = value->get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) Bad(key, "a 32-bit number");
    return static_cast<int>(number);
}

float Float(const Json& object, std::string_view key, float defaultValue) {
    const Json* value = Find(object, key);
    return value ? Number(*value, key) : defaultValue;
}

bool Bool(const Json& object, std::string_view key, bool defaultValue) {
    const Json* value = Find(object, key);
    if (!value) return defaultValue;
    if (!value->is_boolean()) Bad(key, "true or false");
    return value->get<bool>();
}

Color ColorOf(const Json& object, std::string_view key, Color defaultValue) {
    const Json* value = Find(object, key);
    if (!value) return defaultValue;
    if (!value->is_array() || value->size() < 3 || value->size() > 4) Bad(key, "[r, g, b] or [r, g, b, a]");
    // Alpha starts at 1, so [1, 0.5, 0] gives an opaque colour.
    float parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < value->size(); ++i) {
        parts[i] = Number((*value)[i], key);
        if (parts[i] < 0.0f || parts[i] > 1.0f) Bad(key, "colour parts of 0 to 1");
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

Vector3 Vector(const Json& object, std::string_view key, Vector3 defaultValue) {
    const Json* value = Find(object, key);
    if (!value) return defaultValue;
    if (!value->is_array() || value->size() != 3) Bad(key, "[x, y, z]");
    return Vector3{Number((*value)[0], key), Number((*value)[1], key), Number((*value)[2], key)};
}

Vector2 Pair(const Json& object, std::string_view key, Vector2 defaultValue) {
    const Json* value = Find(object, key);
    if (!value) return defaultValue;
    if (!value->is_array() || value->size() != 2) Bad(key, "[x, y]");
    return Vector2{Number((*value)[0], key), Number((*value)[1], key)};
}

std::string Text(const Json& object, std::string_view key, std::string defaultValue) {
    const Json* value = Find(object, key);
    if (!value) return defaultValue;
    if (!value->is_string()) Bad(key, "a text");
    return value->get<std::string>();
}

void OnlyFields(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        // "type" is what TypeNamedFactories::Make picks the factory by, in the same object, so
        // callers need not list it.
        if (key == "type") continue;
        bool found = false;
        for (const std::string_view name : known) found = found || key == name;
        if (!found) throw FormatError("unknown field \"" + key + "\"");
    }
}

} // namespace Engine::TemplateFields
