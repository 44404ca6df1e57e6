#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

// The chest bar's animation to `stars`: 0 hides the bar's fill at once (the label unchanged);
// else the fill shown and the bar run to stars / the last chest's target (full from it on, and
// for a last target of 0) at m_fillSpeed bar units a second, the label counting on and ending
// at "{stars}/{last target}". The token is accepted and not observed. The profile is resolved
// from the scene unless set.
class ShowWeeklyRewardProgressUpdateCommand final : public WeeklyRewardProgressCommand {
public:
    Engine::Ref<WeeklyQuestsPopupView> m_view;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    float m_fillSpeed = 1.0f;

    Engine::Task<> Execute(int stars, Engine::CancellationToken token) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowWeeklyRewardProgressUpdateCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
