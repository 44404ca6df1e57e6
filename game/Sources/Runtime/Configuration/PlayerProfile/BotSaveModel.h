#pragma once

#include <string>
#include <string_view>

namespace Client::Runtime {

// A simulated opponent's persisted identity, shared by league rows and race racers. The win
// rate key is spelled "BotLevelWinRate" here (the behaviour configuration spells it
// "BotLevelWinrate").
struct BotSaveModel final {
    static constexpr std::string_view JsonName = "BotSaveModel";

    std::string Id;
    std::string Name;
    std::string AvatarId;
    std::string BotType;
    int BotDayLevels = 0;
    float BotLevelWinRate = 0.0f;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Id", s.Id);
        v.Field("Name", s.Name);
        v.Field("AvatarId", s.AvatarId);
        v.Field("BotType", s.BotType);
        v.Field("BotDayLevels", s.BotDayLevels);
        v.Field("BotLevelWinRate", s.BotLevelWinRate);
    }

    friend bool operator==(const BotSaveModel&, const BotSaveModel&) = default;
};

} // namespace Client::Runtime
