#pragma once

#include "engine/Core/Event.h"
#include "packages/platform/GameServer/InitCallResponse.h"
#include "packages/popups/Popups/Popup.h"

namespace SolVendar::Popups {

// "GDPR": counts a start while GDPR applies (configured or not); due when GDPR applies and no
// consent status is stored; shows nothing. After every successful init call it stores
// AppliesForGDPRKey from the answer's "data_regulations"."gdpr" (false without the section).
class GDPRPopup final : public Popup {
public:
    static constexpr const char* AppliesForGDPRKey = "SVD_PopupManager_AppliesForGDPR";

    GDPRPopup();

    std::string Name() const override { return "GDPR"; }
    bool IncrementAppStartCount() override { return AppliesForGDPR(); }
    bool ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) override;

    static void InitCallHandler(const GameServer::InitCallResponse& response);
    static bool AppliesForGDPR();

private:
    Engine::Connection m_initCall;
};

} // namespace SolVendar::Popups
