#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/Json/Json.h"
#include "engine/Time/DateTime.h"

namespace SolVendar::LiveOpsSdk {

// Under the persistent-data folder.
inline constexpr const char* SequentialOffersCurrentPositionsDataFilePath = "LiveOps/SequentialOffersCurrentPositionsData.json";

struct SequentialOffersCurrentPositionData {
    std::uint32_t CurrentPosition = 0;
    std::optional<Engine::DateTime> ValidTo; // never expires when absent
};

// The stored positions per creative id: {"currentPositionDatas": {"<id>": {"currentPosition",
// "validTo" (ISO text or null)}}}. A malformed file throws FormatError (read as no data).
struct SequentialOffersCurrentPositionsData {
    std::map<std::int64_t, SequentialOffersCurrentPositionData> CurrentPositionDatas;
};

void to_json(Engine::Json& json, const SequentialOffersCurrentPositionsData& data);
void from_json(const Engine::Json& json, SequentialOffersCurrentPositionsData& data);

} // namespace SolVendar::LiveOpsSdk
