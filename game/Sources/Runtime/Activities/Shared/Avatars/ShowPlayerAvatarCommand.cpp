/*
 * Looks up the profile's avatar id in the collection and puts the sprite it finds on the image.
 * Injection fills in the profile only, so the collection and the image have to be assigned
 * beforehand.
 */
#include "game/Sources/Runtime/Activities/Shared/Avatars/ShowPlayerAvatarCommand.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"

namespace Client::Runtime {

void ShowPlayerAvatarCommand::Inject(Engine::DiContainer& container) {
    ComponentCommand::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

void ShowPlayerAvatarCommand::Execute() {
    const PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    const AvatarsCollection& avatars = Engine::Deref(m_avatarsCollection, "m_avatarsCollection");
    const std::optional<std::string>& id = profile.AvatarId();
    const AvatarData* avatar = id ? avatars.Find(*id) : nullptr;
    // A missing id and an unknown one both end here, before the image is touched; a missing id is
    // printed as ''.
    if (!avatar) throw Engine::InvalidOperationError("ShowPlayerAvatarCommand: no avatar with the id '" + id.value_or("") + "'");
    Engine::Deref(m_avatarImage, "m_avatarImage").SetSprite(avatar->AvatarSprite);
}

} // namespace Client::Runtime
