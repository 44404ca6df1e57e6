#pragma once

namespace Commands {

// A command that can be asked to cancel itself; what that does to a running task
// is up to the command.
class ICancelable {
public:
    virtual ~ICancelable() = default;
    virtual void Cancel() = 0;
};

} // namespace Commands
