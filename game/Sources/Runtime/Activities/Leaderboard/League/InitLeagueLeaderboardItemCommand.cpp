/*
 * Draws one league row from its model, choosing looks by whether the row is the player's and by
 * its place. Inject supplies the profile and the avatars; Execute then writes to whichever widgets
 * are set. The player's name and avatar id come from the profile, not from the model.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/InitLeagueLeaderboardItemCommand.h"

#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Ui/RichText.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

namespace {
// Picks by 1-based place: 2 gives second, while 4, 0 or a negative place gives other. It returns a
// reference to an argument, so the result must not outlive what was passed.
template <typename T> const T& ByPlace(int position, const T& first, const T& second, const T& third, const T& other) {
    switch (position) {
    case 1:
        return first;
    case 2:
        return second;
    case 3:
        return third;
    default:
        return other;
    }
}
} // namespace

void InitLeagueLeaderboardItemCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_avatarsCollection, container);
}

void InitLeagueLeaderboardItemCommand::Execute(std::shared_ptr<LeagueLeaderboardPlayerModel> row) {
    if (!row)
        return;
    const bool me = row->IsMe;
    if (m_position) {
        m_position->SetText(std::to_string(row->Position));
        m_position->SetColor(me ? m_isMePositionColor : m_regularPositionColor);
    }
    // With neither a profile nor a bot the name stays empty and no avatar id is set; the row is
    // still drawn.
    std::string name;
    std::optional<std::string> avatarId;
    if (me) {
        if (m_playerProfile) {
            name = m_playerProfile->PlayerName();
            avatarId = m_playerProfile->AvatarId();
        }
    } else if (row->BotSaveModel) {
        name = row->BotSaveModel->Name;
        avatarId = row->BotSaveModel->AvatarId;
    }
    // Escaping keeps markup characters in the player's own name from being read as tags; the bot's
    // name is set unchanged.
    if (m_name)
        m_name->SetText(me && m_name->RichTextEnabled() ? Engine::RichText::Escape(name) : name);
    if (m_score)
        m_score->SetText(std::to_string(row->Score));
    if (m_avatar) {
        if (!m_avatarsCollection)
            Engine::Log::Warning("League row: no avatars collection; the row shows no avatar.");
        const AvatarData* avatar =
            m_avatarsCollection ? m_avatarsCollection->FindOrDefault(avatarId.value_or(""), "League row") : nullptr;
        m_avatar->SetSprite(avatar ? avatar->AvatarSprite : nullptr);
    }
    if (m_background)
        m_background->SetSprite(me ? m_isMeBg : ByPlace(row->Position, m_firstBg, m_secondBg, m_thirdBg, m_regularBg));
    if (m_isAboveTop3Item)
        return;
    if (m_name)
        m_name->SetMaterial(me ? m_isMeFontMaterial
                               : ByPlace(row->Position, m_top1FontMaterial, m_top2FontMaterial, m_top3FontMaterial,
                                         m_regularFontMaterial));
    // All are hidden first because a row may be filled again: going from place 1 to 3 must not
    // leave the first medal on.
    for (const auto& medal : {m_medalTop1, m_medalTop2, m_medalTop3})
        if (medal)
            medal->SetActive(false);
    // A named empty reference, since ByPlace returns it by reference and a temporary would be gone
    // before the check below.
    const Engine::Ref<Engine::GameObject> none;
    const Engine::Ref<Engine::GameObject>& medal = ByPlace(row->Position, m_medalTop1, m_medalTop2, m_medalTop3, none);
    if (medal)
        medal->SetActive(true);
}

void InitLeagueLeaderboardItemCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_background);
    map.Remap(m_position);
    map.Remap(m_name);
    map.Remap(m_score);
    map.Remap(m_avatar);
    map.Remap(m_medalTop1);
    map.Remap(m_medalTop2);
    map.Remap(m_medalTop3);
}

} // namespace Client::Runtime
