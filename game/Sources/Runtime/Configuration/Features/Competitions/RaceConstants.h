#pragma once

namespace Client::Runtime {

struct RaceConstants {
    static constexpr int WinnersNumber = 3; // places with a medal
    static constexpr int Version = 4;       // the race configuration format this build reads
};

} // namespace Client::Runtime
