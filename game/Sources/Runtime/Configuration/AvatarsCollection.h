#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Render/Sprite.h"

namespace Client::Runtime {

// One avatar: its id (what the profile stores) and its picture.
struct AvatarData {
    std::string AvatarId;
    std::shared_ptr<Engine::Sprite> AvatarSprite;
};

// The avatars a player or a bot can show, in the asset's order (bots take the one at their
// key modulo the count).
class AvatarsCollection final {
public:
    std::vector<AvatarData> Avatars;

    // The first avatar with the id; null when none has it.
    const AvatarData* Find(std::string_view avatarId) const;
    // What a view shows where no avatar is named or the named one is missing: the first; null
    // when there are none.
    const AvatarData* Default() const;
    // The avatar of the id, else the default; an id the collection lacks is logged as a warning
    // under `who`. An empty id names none.
    const AvatarData* FindOrDefault(std::string_view avatarId, std::string_view who) const;

    // The game's avatars, read from the built-in "AvatarsCollection" data: {"Avatars":
    // [{"AvatarId": id, "AvatarSprite": picture}]} with the pictures of PixelPicture. Missing or
    // bad data is logged and gives no avatars; a bad entry is logged and left out; an avatar
    // whose picture does not read keeps its id without a picture.
    static std::shared_ptr<AvatarsCollection> BuiltIn();
    static std::shared_ptr<AvatarsCollection> Parse(std::string_view text);
};

} // namespace Client::Runtime
