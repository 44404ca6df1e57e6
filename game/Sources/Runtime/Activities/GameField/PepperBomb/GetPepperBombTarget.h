/*
 * Plain values for a rocket request and its answer, passed between the cell hit and the target
 * selection. Equality and hash cover the same fields, so both types can serve as keys in hashed
 * containers.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

// The rockets one pepper-bomb cell fires.
struct GetPepperBombTargetInput {
    int MissileCount = 0;
    FieldCoordinates LauncherCoordinate;
    friend bool operator==(const GetPepperBombTargetInput&, const GetPepperBombTargetInput&) = default;
};

// One rocket: from its launcher to its target.
struct GetPepperBombTargetOutput {
    FieldCoordinates From;
    FieldCoordinates To;
    friend bool operator==(const GetPepperBombTargetOutput&, const GetPepperBombTargetOutput&) = default;
};

} // namespace Client::Runtime

template <>
struct std::hash<Client::Runtime::GetPepperBombTargetInput> {
    std::size_t operator()(const Client::Runtime::GetPepperBombTargetInput& i) const noexcept {
        return std::hash<int>{}(i.MissileCount) * 31u + std::hash<Client::Runtime::FieldCoordinates>{}(i.LauncherCoordinate);
    }
};

template <>
struct std::hash<Client::Runtime::GetPepperBombTargetOutput> {
    // Weighting only From makes direction count: if the two coordinates hash to 1 and 2, one way
    // gives 33 and the reverse 63.
    std::size_t operator()(const Client::Runtime::GetPepperBombTargetOutput& o) const noexcept {
        const std::hash<Client::Runtime::FieldCoordinates> h;
        return h(o.From) * 31u + h(o.To);
    }
};
