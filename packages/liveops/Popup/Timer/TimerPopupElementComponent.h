#pragma once

#include <memory>
#include <string>

#include "engine/Time/TimeSpan.h"
#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/UiEvent.h"
#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"
#include "packages/liveops/Popup/Timer/TimerModificators.h"

namespace SolVendar::LiveOpsSdk {

// A "timer" element: the time left until the layout's moment, at most two parts ("2d 5h",
// "59m 59s"), redrawn only when the shown span changes. Once the moment passes it shows "0s",
// invokes onTimerEnd once and stops. Without a moment it leaves the label as authored.
class TimerPopupElementComponent final : public BaseLiveOpsPopupElementComponent<TimerManifest, TimerLayoutValue> {
public:
    static constexpr int TimeDisplayLimit = 2;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<TimerPopupElementComponent>(*this); }
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::Timer; }

    Engine::Ref<Engine::TextGraphic> text;
    Engine::UiEvent<> OnTimerEnd;
    Engine::Ref<BaseTimerModificator> timerModificator; // may be absent

    // Marks the timer expired and invokes onTimerEnd; the text stays.
    void Expire();
    bool IsExpired() const noexcept { return m_isExpired; }

protected:
    void PopulateInternal(const TimerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                          const std::shared_ptr<ITime>& time) override;
    void Update() override { UpdateTimerVisualisation(false); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(text);
        map.Remap(timerModificator);
    }

private:
    void UpdateTimerVisualisation(bool force);
    void AppendTimespanPart(int value, const std::string& suffix, int& counter, bool force);

    bool m_useAuthoredModificator = false; // else the default suffixes
    Engine::DateTime m_targetTime;
    std::shared_ptr<ITime> m_time;
    Engine::TimeSpan m_actualTimeSpan;
    std::string m_stringBuilder;
    bool m_isExpired = false;
};

} // namespace SolVendar::LiveOpsSdk
