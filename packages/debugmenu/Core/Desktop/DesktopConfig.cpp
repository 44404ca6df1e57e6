/*
 * Loads, edits and saves the overlay layout as JSON. Load reads the file and has Parse fill a
 * layout, then returns it only if its version is the current one; otherwise the caller gets an
 * empty layout bound to the same path. Edits stay in memory until Save writes the text made by
 * ToText. Parse and the editing calls share Add, which keeps ids unique.
 */
#include "packages/debugmenu/Core/Desktop/DesktopConfig.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "packages/debugmenu/Core/Attributes/ScreenPosition.h"

namespace Velostra::DebugMenu {

namespace {

float Coordinate(const Engine::Json& position, const char* key) {
    if (!position.is_object()) return 0.0f;
    const auto found = position.find(key);
    if (found == position.end()) return 0.0f;
    const std::optional<float> value = Engine::JsonToFloat(*found);
    // Infinity has to be caught before the clamp, which would turn it into 1 instead of 0.
    if (!value || !std::isfinite(*value)) return 0.0f;
    return Clamp01(*value);
}

} // namespace

DesktopConfig::DesktopConfig() : m_filePath(Engine::Application::Current().PersistentDataPath() / FileName) {}

DesktopConfig DesktopConfig::Load() {
    return Load(Engine::Application::Current().PersistentDataPath() / FileName);
}

DesktopConfig DesktopConfig::Load(const std::filesystem::path& filePath) {
    // Kept apart from the layout that Parse fills, since a failed parse may already have changed
    // that one's version.
    DesktopConfig fresh(filePath);
    const Engine::FileReadResult read = Engine::AtomicFile::Read(filePath);
    // No file is an ordinary case, so nothing is logged.
    if (read.Missing()) return fresh;
    std::string error;
    std::string version;
    DesktopConfig parsed(filePath);
    if (!read.Ok()) {
        error = read.error;
    } else if (Parse(read.content, parsed, version, error)) {
        // An exact text comparison: a file without a version yields "" and is treated as obsolete.
        if (version == Version) return parsed;
        Engine::Log::Info("Internal.DebugMenuConfig: config {} is obsolete. New version {} of the config created.",
                          version, Version);
        std::error_code removeError;
        // The error_code overload reports a failure instead of throwing, so a file that cannot be
        // deleted costs a warning and loading goes on.
        std::filesystem::remove(filePath, removeError);
        if (removeError)
            Engine::Log::Warning("DebugMenu: the obsolete layout {} could not be deleted: {}", filePath.string(),
                                 removeError.message());
        return fresh;
    }
    // Both a failed read and a failed parse end here, with the file left in place.
    Engine::Log::Error("Internal.DebugMenuConfig: deserialization of the config failed due to {}. New config created.",
                       error);
    return fresh;
}

bool DesktopConfig::Parse(std::string_view text, DesktopConfig& layout, std::string& version, std::string& error) {
    Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value) {
        error = parsed.Error;
        return false;
    }
    const Engine::Json& root = *parsed.Value;
    if (!root.is_object()) {
        error = std::string("the layout is a JSON ") + root.type_name() + ", not an object";
        return false;
    }
    version.clear();
    if (const auto found = root.find("m_version"); found != root.end())
        version = found->is_string() ? found->get<std::string>() : Engine::JsonExcerpt(*found);
    // Takes the text's version even when it is not the current one; judging it is left to the
    // caller.
    layout.m_version = version;
    layout.m_entries.clear();
    const auto entries = root.find("m_entries");
    // A missing or null list is a valid, empty layout, while any other type that is not an array
    // is an error.
    if (entries == root.end() || entries->is_null()) return true;
    if (!entries->is_array()) {
        error = std::string("\"m_entries\" is a JSON ") + entries->type_name() + ", not an array";
        return false;
    }
    for (const Engine::Json& entry : *entries) {
        if (!entry.is_object()) continue;
        const auto id = entry.find("m_id");
        if (id == entry.end() || !id->is_string()) continue;
        const auto pinned = entry.find("m_pinned");
        // The type is tested before the value is taken, so 1 or "true" reads as unpinned.
        const bool isPinned = pinned != entry.end() && pinned->is_boolean() && pinned->get<bool>();
        Engine::Vector2 position{0.0f, 0.0f};
        if (const auto found = entry.find("m_position"); found != entry.end())
            position = {Coordinate(*found, "x"), Coordinate(*found, "y")};
        // Going through Add makes the last of several entries with one id win, at its later place
        // in the order.
        layout.Add(id->get<std::string>(), isPinned, position);
    }
    return true;
}

std::string DesktopConfig::ToText() const {
    Engine::Json entries = Engine::Json::array();
    for (const auto& entry : m_entries) {
        Engine::Json position = Engine::Json::object();
        // A float widened to double reads back to the same float.
        position["x"] = static_cast<double>(entry.Position().x);
        position["y"] = static_cast<double>(entry.Position().y);
        Engine::Json item = Engine::Json::object();
        item["m_id"] = entry.Id();
        item["m_pinned"] = entry.Pinned();
        item["m_position"] = std::move(position);
        entries.push_back(std::move(item));
    }
    Engine::Json root = Engine::Json::object();
    root["m_version"] = m_version;
    root["m_entries"] = std::move(entries);
    return Engine::DumpJson(root);
}

bool DesktopConfig::Save() const {
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(m_filePath, ToText());
    if (written) return true;
    Engine::Log::Error("DebugMenu: the overlay layout could not be saved to {}: {}; it stays in memory",
                       m_filePath.string(), written.error);
    return false;
}

// Returns a copy, so changing the result does not change the layout; use Add for that.
DesktopConfigEntry DesktopConfig::operator[](std::string_view id) const {
    for (const auto& entry : m_entries)
        if (entry.Id() == id) return entry;
    return {};
}

void DesktopConfig::Add(std::string id, bool pinned, Engine::Vector2 position) {
    // Must run before id is moved from. With entries a, b, adding a again gives b, a.
    Remove(id);
    m_entries.emplace_back(std::move(id), pinned, position);
}

void DesktopConfig::Remove(std::string_view id) {
    // Erasing the first match is enough, because Add leaves at most one entry for an id.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e.Id() == id; });
    if (found != m_entries.end()) m_entries.erase(found);
}

bool DesktopConfig::Contains(std::string_view id) const noexcept {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e.Id() == id; });
}

} // namespace Velostra::DebugMenu
