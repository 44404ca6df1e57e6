/*
 * Ties the avatar in the header to the command that draws it, so that a tree can reach the command
 * through one reference.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Avatars/ShowPlayerAvatarCommand.h"

namespace Client::Runtime {

// The header's avatar: the command that shows it.
class PlayerAvatarView final : public Engine::Behaviour {
public:
    Engine::Ref<ShowPlayerAvatarCommand> m_showAvatarCommand;

    const Engine::Ref<ShowPlayerAvatarCommand>& ShowAvatarCommand() const noexcept { return m_showAvatarCommand; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayerAvatarView>(*this); }
    // Clone copies the reference unchanged, so it still names the source's command until this
    // remap.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_showAvatarCommand); }
};

} // namespace Client::Runtime
