/*
 * Builds the table that ties the level page's two input fields and its actions to the labels the
 * debug menu is given for them. The virtual Descriptor() in the header returns what Describe()
 * returns, so a member that has no entry in this chain is absent from the descriptor. The two
 * inputs and the two load actions carry the extra argument "Load"; the win, lose, score and target
 * actions carry only the tab name.
 */
#include "game/Sources/Runtime/Activities/Cheats/Level/LevelDebugClass.h"

#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

using Velostra::DebugMenu::DebugMethod;
using Velostra::DebugMenu::DebugValue;

// The chain has to sit in a member function, because m_level and m_levelId are private and can be
// named only from inside the class.
const Velostra::DebugMenu::PageDescriptor& LevelDebugClass::Describe() {
    // A function-local static: the chain runs once, on the first call, and the language makes that
    // initialisation thread-safe. Later calls return the same object, so a caller may keep the
    // reference until static destruction at exit.
    static const Velostra::DebugMenu::PageDescriptor descriptor =
        Velostra::DebugMenu::PageBuilder<LevelDebugClass>()
            .Field(HEX_DEBUG_MEMBER(LevelDebugClass::m_level), DebugValue("Level Index", "", TabName, "Load"))
            .Field(HEX_DEBUG_MEMBER(LevelDebugClass::m_levelId), DebugValue("Level Id", "", TabName, "Load"))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::LoadLevel), DebugMethod("Load Level", "Load Level", TabName, "Load"))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::LoadDailyChallengeLevel),
                    DebugMethod("Load Daily Challenge Level", "Load Daily Challenge Level", TabName, "Load"))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::PassLevel), DebugMethod("PassLevel", "Pass Level", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::LoseLevel), DebugMethod("LoseLevel", "Lose Level", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::AddScore), DebugMethod("Add 5 score", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::AddGem), DebugMethod("Add gem", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::AddSleepingTile), DebugMethod("Add sleeping tile", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::AddHeartGem), DebugMethod("Add Heart gem", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::AddStarGem), DebugMethod("Add Star gem", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::AddGems), DebugMethod("Add 5 gems", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::AddHeartGems), DebugMethod("Add 5 Heart gemw", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::AddStarGems), DebugMethod("Add 5 Star gemw", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::SubGem), DebugMethod("Sub gem", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::SubSleepingTile), DebugMethod("Sub sleeping tile", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::SubHeartGem), DebugMethod("Sub Heart gem", "", TabName))
            .Method(HEX_DEBUG_MEMBER(LevelDebugClass::SubStarGem), DebugMethod("Sub Star gem", "", TabName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
