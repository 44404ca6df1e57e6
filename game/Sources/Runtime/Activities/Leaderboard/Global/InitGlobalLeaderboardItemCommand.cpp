/*
 * Writes a row model into the labels and images of one list row. Each target is optional and
 * skipped when unset, and a null model leaves the row as it was. Execute can run again on the same
 * row, as happens when ranks change after the player's climb.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Global/InitGlobalLeaderboardItemCommand.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Ui/RichText.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"

namespace Client::Runtime {

void InitGlobalLeaderboardItemCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_avatarsCollection, container);
}

void InitGlobalLeaderboardItemCommand::Execute(std::shared_ptr<GlobalLeaderboardPlayerModel> row) {
    if (!row)
        return;
    if (m_position)
        m_position->SetText(std::to_string(row->Position));
    // A label that parses rich text would read markup inside a name, so the name is escaped for
    // it; a plain label gets the raw text.
    if (m_name)
        m_name->SetText(m_name->RichTextEnabled() ? Engine::RichText::Escape(row->Name) : row->Name);
    // Widened before the + 1, so INT_MAX does not overflow; a stored 4 shows as 5.
    if (m_level)
        m_level->SetText(std::to_string(static_cast<long long>(row->Level) + 1));
    if (m_avatar) {
        if (!m_avatarsCollection)
            Engine::Log::Warning("Global ranking row: no avatars collection; the row shows no avatar.");
        const AvatarData* avatar =
            m_avatarsCollection ? m_avatarsCollection->FindOrDefault(row->AvatarId, "Global ranking row") : nullptr;
        m_avatar->SetSprite(avatar ? avatar->AvatarSprite : nullptr);
    }
    if (row->IsMe && m_background)
        m_background->SetColor(m_isMeColor);
}

void InitGlobalLeaderboardItemCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_background);
    map.Remap(m_position);
    map.Remap(m_name);
    map.Remap(m_level);
    map.Remap(m_avatar);
}

} // namespace Client::Runtime
