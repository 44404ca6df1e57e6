/*
 * Turns JSON text into an ordered list of avatars and looks avatars up in it by id. BuiltIn loads
 * the resource text and hands it to Parse; both give an empty collection on failure, not a null
 * one. The lookups can still return null. What they return points into the Avatars vector, so
 * adding or removing avatars can leave such a pointer dangling.
 */
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Pictures/PixelPicture.h"

namespace Client::Runtime {

const AvatarData* AvatarsCollection::Find(std::string_view avatarId) const {
    for (const AvatarData& avatar : Avatars)
        if (avatar.AvatarId == avatarId) return &avatar;
    return nullptr;
}

const AvatarData* AvatarsCollection::Default() const { return Avatars.empty() ? nullptr : &Avatars.front(); }

const AvatarData* AvatarsCollection::FindOrDefault(std::string_view avatarId, std::string_view who) const {
    if (avatarId.empty()) return Default();
    if (const AvatarData* avatar = Find(avatarId)) return avatar;
    Engine::Log::Warning("{}: no avatar '{}' in the avatars collection; {}.", who, avatarId,
                         Avatars.empty() ? "none shows" : "the first shows");
    return Default();
}

std::shared_ptr<AvatarsCollection> AvatarsCollection::Parse(std::string_view text) {
    auto collection = std::make_shared<AvatarsCollection>();
    // With exceptions turned off, malformed text gives a discarded value; that is no object, so it
    // ends in the same error branch as a wrong shape.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("Avatars") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        Engine::Log::Error("[Avatars] The avatars collection does not read; no avatars.");
        return collection;
    }
    for (const auto& entry : *list) {
        const auto id = entry.is_object() ? entry.find("AvatarId") : entry.end();
        if (!entry.is_object() || id == entry.end() || !id->is_string()) {
            Engine::Log::Error("[Avatars] An avatar entry has no id; left out.");
            // Leaving an entry out moves the later ones up by one, which matters to code that
            // picks avatars by index.
            continue;
        }
        AvatarData avatar{id->get<std::string>(), nullptr};
        const auto sprite = entry.find("AvatarSprite");
        avatar.AvatarSprite = PixelPicture::Read(sprite == entry.end() ? nlohmann::json() : *sprite, "avatar " + avatar.AvatarId);
        // Ids are not checked for duplicates; a second entry with the same id stays in the list
        // and counts, but Find stops at the first.
        collection->Avatars.push_back(std::move(avatar));
    }
    return collection;
}

std::shared_ptr<AvatarsCollection> AvatarsCollection::BuiltIn() {
    const auto text = Engine::Resources::LoadText("AvatarsCollection");
    if (!text) {
        Engine::Log::Error("[Avatars] The built-in avatars collection is missing; no avatars.");
        return std::make_shared<AvatarsCollection>();
    }
    return Parse(*text);
}

} // namespace Client::Runtime
