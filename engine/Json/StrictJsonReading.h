#pragma once

namespace Engine {

// While one lives on its thread, the readers of outside records (JsonFields, and the game's
// configuration readers) treat a value of the wrong type, or a record that is not an object,
// as an error: they throw FormatError instead of logging and keeping the default. Missing keys
// and nulls still keep defaults, unknown keys are still ignored. Used where a server's answer
// must be what it claims or nothing. Scopes nest.
class StrictJsonReading final {
public:
    StrictJsonReading() noexcept;
    ~StrictJsonReading();
    StrictJsonReading(const StrictJsonReading&) = delete;
    StrictJsonReading& operator=(const StrictJsonReading&) = delete;

    static bool Active() noexcept;
};

} // namespace Engine
