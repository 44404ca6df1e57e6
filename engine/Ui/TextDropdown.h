#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Sprite.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/UiEvent.h"

namespace Engine {

class GameObject;
class Image;
class RectTransform;
class TextLabel;

// A control that shows one of a list of options and lets the player pick another from a
// list that opens below it.
// - Value is the index of the shown option. Writing it clamps into the options; it raises
//   onValueChanged only when the index changes and options exist (SetValueWithoutNotify
//   stays silent). The caption label and image show the chosen option.
// - A click opens the list (Show): one item per option, each a button; picking one sets
//   the value and closes the list, as does a click outside it (Hide). With a template, the
//   template's first button object is copied for each item; otherwise plain items are made.
class TextDropdown final : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    UiEvent<int> onValueChanged;

    int Value() const noexcept { return m_value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    const std::vector<OptionData>& Options() const noexcept { return m_options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    // Removes every option; the value becomes 0.
    void ClearOptions();
    void RefreshShownValue();

    const Ref<TextLabel>& CaptionText() const noexcept { return m_captionText; }
    void SetCaptionText(Ref<TextLabel> label);
    const Ref<Image>& CaptionImage() const noexcept { return m_captionImage; }
    void SetCaptionImage(Ref<Image> image);
    const Ref<RectTransform>& Template() const noexcept { return m_template; }
    void SetTemplate(Ref<RectTransform> templateRect) { m_template = std::move(templateRect); }
    float ItemHeight() const noexcept { return m_itemHeight; }
    void SetItemHeight(float height) noexcept { m_itemHeight = height; }

    bool IsExpanded() const { return static_cast<bool>(m_list); }
    void Show();
    void Hide();
    // The open list's item objects, in option order (empty when closed).
    const std::vector<Ref<GameObject>>& Items() const noexcept { return m_items; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<TextDropdown>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(int value, bool notify);
    void Pick(int index);

    std::vector<OptionData> m_options;
    int m_value = 0;
    Ref<TextLabel> m_captionText;
    Ref<Image> m_captionImage;
    Ref<RectTransform> m_template;
    float m_itemHeight = 40.0f;
    Ref<GameObject> m_list;
    Ref<GameObject> m_blocker;
    std::vector<Ref<GameObject>> m_items;
};

} // namespace Engine
