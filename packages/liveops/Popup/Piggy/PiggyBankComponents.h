#pragma once

#include <memory>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/BaseContainerElementComponent.h"
#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"
#include "packages/liveops/Popup/PopupClick.h"

namespace SolVendar::LiveOpsSdk {

// A part of the piggy-bank container, filled from the bank's amounts and opt-in state.
class BasePiggyBankContainerComponent : public BaseContainerElementComponent<OptInPiggyBankContainerLayoutValue> {};

// The "piggy_bank_container" element: fills every part in order (a null part is an authoring
// error that fails the show); OnOptInPiggyBankUI (bound through OptInClick) interacts.
class PiggyBankContainerComponent final
    : public BaseLiveOpsPopupElementComponent<PiggyBankContainerManifest, OptInPiggyBankContainerLayoutValue> {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PiggyBankContainerComponent>(*this); }
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::PiggyBankContainer; }

    std::vector<Engine::Ref<BasePiggyBankContainerComponent>> PiggyBankContainerComponents;
    PopupClick OptInClick;

    void Awake() override;
    void OnOptInPiggyBankUI() { Interact(); }

protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                          const std::shared_ptr<ITime>& time) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& part : PiggyBankContainerComponents) map.Remap(part);
        OptInClick.Remap(map);
    }
};

// One amount in decimal on its label.
template <std::uint32_t PiggyBankContainerLayoutValue::*Amount>
class AmountPiggyComponent final : public BasePiggyBankContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<AmountPiggyComponent>(*this); }
    Engine::Ref<Engine::TextGraphic> text;

protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) override {
        if (Engine::TextGraphic* label = text.Get()) label->SetText(std::to_string(value.PiggyBankContainer.*Amount));
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(text); }
};
using AccumulatedAmountPiggyComponent = AmountPiggyComponent<&PiggyBankContainerLayoutValue::AccumulatedAmount>;
using MaxAmountPiggyComponent = AmountPiggyComponent<&PiggyBankContainerLayoutValue::MaxAmount>;
using MinBreakAmountPiggyComponent = AmountPiggyComponent<&PiggyBankContainerLayoutValue::MinAmount>;

// True when opt-in is required and not given.
bool OptInPending(const OptInPiggyBankContainerLayoutValue& value) noexcept;

// The break button: hidden while opt-in is pending; interactable from the minimum break amount.
class ButtonPiggyBankComponent final : public BasePiggyBankContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ButtonPiggyBankComponent>(*this); }
    Engine::Ref<Engine::Selectable> selectable;

protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(selectable); }
};

// Shown exactly while opt-in is pending.
class OptInButtonPiggyComponent final : public BasePiggyBankContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<OptInButtonPiggyComponent>(*this); }

protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) override {
        if (OptInPending(value)) Show(); else Hide();
    }
};

// From + (To − From) × min(accumulated ÷ maximum, 1) of Interpolation (From, To); a maximum of 0
// gives To above 0 and From at 0.
class BaseProgressPiggyComponent : public BasePiggyBankContainerComponent {
public:
    Engine::Vector2 Interpolation{0.0f, 1.0f};
    float ProgressValue() const noexcept { return m_progressValue; }

    static float Progress(const PiggyBankContainerLayoutValue& amounts, Engine::Vector2 interpolation) noexcept;

protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) override {
        m_progressValue = Progress(value.PiggyBankContainer, Interpolation);
        ShowProgress(m_progressValue);
    }
    virtual void ShowProgress(float progress) = 0;

private:
    float m_progressValue = 0.0f;
};

class ImageProgressPiggyComponent final : public BaseProgressPiggyComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ImageProgressPiggyComponent>(*this); }
    Engine::Ref<Engine::Image> image;

protected:
    void ShowProgress(float progress) override {
        if (Engine::Image* target = image.Get()) target->SetFillAmount(progress);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(image); }
};

class SliderProgressPiggyComponent final : public BaseProgressPiggyComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SliderProgressPiggyComponent>(*this); }
    Engine::Ref<Engine::Slider> slider;

protected:
    void ShowProgress(float progress) override {
        if (Engine::Slider* target = slider.Get()) target->SetValue(progress);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(slider); }
};

// Shown while the fill percentage lies in PercentRange (From, To), rounded ties to even; a To
// not above From leaves the range open upwards.
class ProgressionPiggyComponent final : public BasePiggyBankContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ProgressionPiggyComponent>(*this); }
    Engine::Vector2 PercentRange{0.0f, 100.0f};

    // ⌊(accumulated ÷ maximum + smallest positive single) × 100⌋; a maximum of 0 gives the largest
    // value above 0 and 0 at 0.
    static std::int32_t FillPercentage(const PiggyBankContainerLayoutValue& amounts) noexcept;
    std::int32_t FromPercent() const noexcept;
    std::int32_t ToPercent() const noexcept;

protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) override;
};

} // namespace SolVendar::LiveOpsSdk
