#pragma once

#include <string>

namespace Engine {

// An object whose text is its own (engine objects give "name (Type)"). Generic text
// conversions that only see a base or interface type ask for it before falling back
// to the type's name.
class IHasText {
public:
    virtual ~IHasText() = default;
    virtual std::string ToString() const = 0;

protected:
    IHasText() = default;
    IHasText(const IHasText&) = default;
    IHasText& operator=(const IHasText&) = default;
};

} // namespace Engine
