#pragma once

#include <string_view>

namespace Client::Runtime {

// The piggy bank's state in the profile (key "PiggyBankData"); kept by the piggy-bank flow.
struct PiggyBankData final {
    static constexpr std::string_view JsonName = "PiggyBankData";

    bool IsAvailable = false; // the piggy bank is offered
    bool IsFull = false;
    int ContributedAmount = 0; // coins put in

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("IsAvailable", s.IsAvailable);
        v.Field("IsFull", s.IsFull);
        v.Field("ContributedAmount", s.ContributedAmount);
    }
};

} // namespace Client::Runtime
