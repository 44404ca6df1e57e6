/*
 * Shows text elements on labels, either as the layout gives it or translated from a key. Each kind
 * has a base class that fixes the layout value and element type, and a final class that holds the
 * label and writes to it when the element is filled.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"

namespace SolVendar::LiveOpsSdk {

// A "text" element: the layout's text.
class LiveOpsTextPopupComponent : public BaseLiveOpsPopupElementComponent<TextManifest, TextLayoutValue> {
public:
    // Fixed here so that a subclass for another kind of label needn't repeat it.
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::Text; }
};

// A "text_localised" element: the translation of the layout's key.
class TextLocalisedPopupComponent : public BaseLiveOpsPopupElementComponent<TextLocalizedManifest, TextLocalisedLayoutValue> {
public:
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::TextLocalised; }
};

// The text shown on a rich-text label.
class RichTextPopupComponent final : public LiveOpsTextPopupComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RichTextPopupComponent>(*this); }
    Engine::Ref<Engine::TextGraphic> text;

protected:
    void PopulateInternal(const TextLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ITime>&) override {
        // With no label the text is dropped without an error.
        if (Engine::TextGraphic* label = text.Get()) label->SetText(value.Text);
    }
    // Clone copies the label reference as it is; a reference field added later needs its own Remap
    // here.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(text); }
};

// The process delegate's translation of the key on a rich-text label.
class RichTextLocalisedPopupComponent final : public TextLocalisedPopupComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RichTextLocalisedPopupComponent>(*this); }
    Engine::Ref<Engine::TextGraphic> text;

protected:
    void PopulateInternal(const TextLocalisedLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                          const std::shared_ptr<ITime>&) override {
        // Runs before the label is checked, so the delegate must not be null even when there is no
        // label. The key is translated once per fill, so a change of language shows after the next
        // one.
        std::string translation = processDelegate->GetTranslation(value.TextKey);
        if (Engine::TextGraphic* label = text.Get()) label->SetText(std::move(translation));
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(text); }
};

} // namespace SolVendar::LiveOpsSdk
