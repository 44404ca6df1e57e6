#pragma once

namespace Commands {

// Whether a command was cancelled. The tree framework never reads it.
class ICanceled {
public:
    virtual ~ICanceled() = default;
    virtual bool IsCanceled() const = 0;
};

} // namespace Commands
