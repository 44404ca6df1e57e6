#pragma once

namespace Client::Runtime {

struct GameFieldConstants final {
    static constexpr float CellSideSize = 1.0f; // world units: the side of one hexagonal cell
    static constexpr const char* BankLayer = "Bank";
    static constexpr const char* CellLayer = "Cell";
    static constexpr const char* DefaultLayer = "Default";
    static constexpr const char* UILayer = "UI";
    static constexpr const char* FakeSun = "FakeSun";
};

} // namespace Client::Runtime
