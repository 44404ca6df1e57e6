#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine {

// Checked reads of the fields of a template description: a missing field gives the default,
// a field of the wrong kind or out of range throws FormatError naming it.
namespace TemplateFields {
int Int(const Json& object, std::string_view key, int defaultValue);
float Float(const Json& object, std::string_view key, float defaultValue);
bool Bool(const Json& object, std::string_view key, bool defaultValue);
// [r, g, b] or [r, g, b, a], each 0 to 1.
Color ColorOf(const Json& object, std::string_view key, Color defaultValue);
// [x, y, z], finite.
Vector3 Vector(const Json& object, std::string_view key, Vector3 defaultValue);
// [x, y], finite.
Vector2 Pair(const Json& object, std::string_view key, Vector2 defaultValue);
// A JSON text.
std::string Text(const Json& object, std::string_view key, std::string defaultValue);
// Refuses every key but "type" and those of `known`.
void OnlyFields(const Json& object, std::initializer_list<std::string_view> known);
} // namespace TemplateFields

} // namespace Engine
