#pragma once

#include "game/Sources/Runtime/System/Notifications/NotificationData.h"
#include "packages/commands/Commands/ICommand.h"

namespace Client::Runtime {

// One kind of reminder: the record to schedule when it is due, else the empty record.
class IPrepareNotificationsCommand : public Commands::ICommand<NotificationData> {};

} // namespace Client::Runtime
