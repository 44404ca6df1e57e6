#pragma once

#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime::GetTargetCellsExtension {

// The range distance from a to b. In one column it is the row difference; in one row the
// column difference; else dy + dx - h with h half of dx, rounded up when b lies below a in
// rows (b.Y > a.Y) and down otherwise. Column parity is ignored, so for an odd dx across
// rows swapping a and b changes the result by 1: (1, 1) to (0, 0) is 2, (0, 0) to (1, 1) is 1.
constexpr int GetDistance(FieldCoordinates a, FieldCoordinates b) noexcept {
    const auto abs = [](int v) { return v < 0 ? -v : v; };
    if (a.X == b.X) return abs(b.Y - a.Y);
    const int dx = abs(b.X - a.X);
    if (a.Y == b.Y) return dx;
    const int dy = abs(b.Y - a.Y);
    const int h = b.Y > a.Y ? (dx + 1) / 2 : dx / 2;
    return dy + dx - h;
}

} // namespace Client::Runtime::GetTargetCellsExtension
