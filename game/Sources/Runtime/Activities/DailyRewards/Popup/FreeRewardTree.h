#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemView.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimerTree.h"

namespace Client::Runtime {

// The free item's claim button and cooldown timer, from FreeRewardResetAt (UTC) read at each
// tick:
// - not later than now: the button available (below), Success;
// - else: the timer text (the time left, friendly format) and the timer view on, the free
//   claim button off, the inactive background; Running, rewriting the text at each tick,
//   until FreeRewardResetAt is not later than now; then the button available: the free
//   claim button on, the timer view off, the active background; Success.
// A view gone meanwhile (the popup closed) ends the wait without drawing.
class FreeRewardTree final : public DailyRewardTimerTree {
public:
    Engine::Ref<DailyRewardItemView> m_itemView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FreeRewardTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_itemView);
        DailyRewardTimerTree::RemapReferences(map);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
