/*
 * Bodies of the four commands that write a racer's avatar, first-place mark, level and name onto a
 * card, each reaching its target through Engine::Deref.
 */
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Ui/RichText.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/SetRacerLeaderboardAvatarCommand.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/SetRacerLeaderboardFirstCommand.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/SetRacerLeaderboardLevelCommand.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/SetRacerLeaderboardNameCommand.h"

namespace Client::Runtime {

void SetRacerLeaderboardAvatarCommand::Execute(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Deref(m_image, "m_image").SetSprite(std::move(sprite));
}

void SetRacerLeaderboardFirstCommand::Execute(bool first) {
    // Both references are checked before either object is switched, so a missing frame can't leave
    // the star changed alone.
    Engine::GameObject& indicator = Engine::Deref(m_firstPlaceIndicator, "m_firstPlaceIndicator");
    Engine::GameObject& frame = Engine::Deref(m_firstPlaceFrame, "m_firstPlaceFrame");
    indicator.SetActive(first);
    frame.SetActive(first);
}

void SetRacerLeaderboardLevelCommand::Execute(int level) { Engine::Deref(m_text, "m_text").SetText(std::to_string(level)); }

void SetRacerLeaderboardNameCommand::Execute(std::string name) {
    Engine::TextLabel& label = Engine::Deref(m_text, "m_text");
    // Escaping depends on the label: on one that doesn't read rich text, the escape characters
    // themselves would show up in the name.
    label.SetText(label.RichTextEnabled() ? Engine::RichText::Escape(name) : std::move(name));
}

} // namespace Client::Runtime
