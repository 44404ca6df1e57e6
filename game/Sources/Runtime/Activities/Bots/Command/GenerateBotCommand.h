#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/BotSaveModel.h"

namespace Client::Runtime {

class GenerateBotNameCommand;

// One new bot from a name entry and a bot type:
// - its name from GenerateBotNameCommand (drawn first);
// - the avatar at the id (a decimal number) modulo the avatars' count;
// - BotDayLevels D + round(u x D) (halves to even) and BotLevelWinRate W + W x v, with D and W
//   from the first behaviour of the type and u, v two draws in [-BotDispersion, BotDispersion].
// A bad input is logged and leaves its part at the default: an id that is no decimal number
// >= 0 takes avatar 0, no avatars an empty avatar id, an unknown type 0 levels and win rate.
class GenerateBotCommand {
public:
    GenerateBotCommand(std::shared_ptr<GenerateBotNameCommand> name,
                       std::shared_ptr<IConfigurationProvider<BotsBehaviorConfiguration>> behaviour,
                       std::shared_ptr<AvatarsCollection> avatars)
        : m_name(std::move(name)), m_behaviour(std::move(behaviour)), m_avatars(std::move(avatars)) {}

    BotSaveModel Execute(const std::string& id, const BotEntityConfiguration& entry, const std::string& botType) const;

private:
    std::string AvatarFor(const std::string& id) const;

    std::shared_ptr<GenerateBotNameCommand> m_name;
    std::shared_ptr<IConfigurationProvider<BotsBehaviorConfiguration>> m_behaviour;
    std::shared_ptr<AvatarsCollection> m_avatars;
};

} // namespace Client::Runtime
