/*
 * Keeps the chosen index and its caption in step, and builds the popup list on demand. Show
 * creates two objects: a full-canvas blocker that catches outside clicks, and a list with one
 * button per option. Their listeners lead to Hide or Pick, and Pick sets the value before closing.
 * IsExpanded depends on m_list, so Show and Hide must keep that reference accurate.
 */
#include "engine/Ui/TextDropdown.h"

#include <algorithm>

#include "engine/Math/Mathf.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"

namespace Engine {

namespace {

// The blocker uses one less than this, so it covers the interface but stays under the list and its
// items.
constexpr int kListSortingOrder = 30000;

// The reference cast throws std::bad_cast when the object has no RectTransform, so pass objects
// created with one.
RectTransform& RectOf(GameObject& object) { return dynamic_cast<RectTransform&>(object.GetTransform()); }

// Anchors on the parent's corners with no size delta or offset make the rectangle match its parent
// and follow its size.
void Stretch(RectTransform& rect) {
    rect.SetAnchorMin(Vector2::zero);
    rect.SetAnchorMax(Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    rect.SetAnchoredPosition(Vector2::zero);
}

// A canvas of its own so the object draws, and is hit, above the rest of the interface.
void RaiseAbove(GameObject& object, int order) {
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    object.AddComponent<GraphicRaycaster>();
}

} // namespace

void TextDropdown::SetOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
    RefreshShownValue();
}

void TextDropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) m_options.push_back({t, nullptr});
    RefreshShownValue();
}

void TextDropdown::AddOptions(const std::vector<OptionData>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

// Resets the index directly, so onValueChanged is not raised.
void TextDropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void TextDropdown::Set(int value, bool notify) {
    if (m_options.empty() || value == m_value) return;
    int clamped = Mathf::Clamp(value, 0, static_cast<int>(m_options.size()) - 1);
    // Compared again after clamping: with three options and index 2 current, writing 7 clamps to 2
    // and must not raise the event.
    if (clamped == m_value) return;
    m_value = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(m_value);
}

// An index outside the options, such as 0 with an empty list, gives an empty caption and no image.
// The image is also disabled for an option without a sprite.
void TextDropdown::RefreshShownValue() {
    const OptionData* shown = m_value >= 0 && m_value < static_cast<int>(m_options.size())
                                  ? &m_options[static_cast<std::size_t>(m_value)]
                                  : nullptr;
    if (TextLabel* caption = m_captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = m_captionImage.Get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

void TextDropdown::SetCaptionText(Ref<TextLabel> label) {
    m_captionText = std::move(label);
    RefreshShownValue();
}

void TextDropdown::SetCaptionImage(Ref<Image> image) {
    m_captionImage = std::move(image);
    RefreshShownValue();
}

void TextDropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void TextDropdown::OnDisable() {
    // The blocker is parented to the root canvas, not to this object, so it would stay and keep
    // catching clicks if the list were not closed here.
    Hide();
    Selectable::OnDisable();
}

void TextDropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(m_captionText);
    map.Remap(m_captionImage);
    map.Remap(m_template);
}

// Does nothing when the list is already open, so the click and submit handlers can call it without
// checking.
void TextDropdown::Show() {
    if (!IsActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    // The button listeners hold this reference and test it, because they may run after the
    // dropdown is gone.
    Ref<TextDropdown> self(this);
    Canvas& root = canvas->RootCanvas();

    // A transparent blocker over the whole canvas closes the list when clicked.
    GameObject& blocker = GameObject::Create<RectTransform>("Blocker", &root.GetRectTransform());
    Stretch(RectOf(blocker));
    RaiseAbove(blocker, kListSortingOrder - 1);
    blocker.AddComponent<Image>().SetColor(Color::clear);
    blocker.AddComponent<Button>().onClick.AddListener([self] {
        if (self) self->Hide();
    });
    m_blocker = Ref<GameObject>(&blocker);

    GameObject& list = GameObject::Create<RectTransform>("Dropdown List", &GetTransform());
    RectTransform& listRect = RectOf(list);
    float height = m_itemHeight * static_cast<float>(m_options.size());
    // Both anchors lie on the control's bottom edge and the pivot is the list's top edge, so the
    // list hangs below at the control's width. Three options of height 40 make it 120 tall.
    listRect.SetAnchorMin({0, 0});
    listRect.SetAnchorMax({1, 0});
    listRect.SetPivot({0.5f, 1});
    listRect.SetSizeDelta({0, height});
    listRect.SetAnchoredPosition({0, 0});
    RaiseAbove(list, kListSortingOrder);
    list.AddComponent<Image>().SetColor(Color::white);
    m_list = Ref<GameObject>(&list);

    Ref<Button> prototype;
    // Stays empty without a template or when the template has no button; the loop then builds
    // plain items.
    if (RectTransform* t = m_template.Get()) prototype = t->GetComponentInChildren<Button>(true);
    m_items.clear();
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        GameObject* item = nullptr;
        if (prototype) {
            item = &GameObject::Instantiate(prototype->GetGameObject(), &listRect);
            // Makes the copy show even when the template itself is kept inactive.
            item->SetActive(true);
        } else {
            item = &GameObject::Create<RectTransform>("Item " + std::to_string(i), &listRect);
            item->AddComponent<Image>().SetColor(Color::white);
            item->AddComponent<Button>();
            GameObject& labelObject = GameObject::Create<RectTransform>("Item Label", &item->GetTransform());
            Stretch(RectOf(labelObject));
            TextLabel& label = labelObject.AddComponent<TextLabel>();
            label.SetColor(Color::black);
            label.SetFontSize(m_itemHeight * 0.5f);
            label.SetAlignment(TextAnchor::MiddleLeft);
        }
        RectTransform& itemRect = RectOf(*item);
        itemRect.SetAnchorMin({0, 1});
        itemRect.SetAnchorMax({1, 1});
        itemRect.SetPivot({0.5f, 1});
        itemRect.SetSizeDelta({0, m_itemHeight});
        // Items stack downward from the list's top edge: with height 40, item 2 sits at y = -80.
        itemRect.SetAnchoredPosition({0, -m_itemHeight * static_cast<float>(i)});
        if (auto label = item->GetComponentInChildren<TextLabel>(true)) label->SetText(m_options[i].text);
        // Captured by value, so each button keeps its own option index.
        int index = static_cast<int>(i);
        if (auto button = item->GetComponent<Button>())
            button->onClick.AddListener([self, index] {
                if (self) self->Pick(index);
            });
        m_items.emplace_back(item);
    }
}

// SetValue runs listeners that may destroy this dropdown, so the reference is tested before Hide
// touches any member.
void TextDropdown::Pick(int index) {
    Ref<TextDropdown> self(this);
    SetValue(index);
    if (self) Hide();
}

// Can be called while closed, as the empty references skip both Destroy calls. Resetting m_list
// lets Show open the list again.
void TextDropdown::Hide() {
    if (GameObject* list = m_list.Get()) Object::Destroy(list);
    if (GameObject* blocker = m_blocker.Get()) Object::Destroy(blocker);
    m_list.Reset();
    m_blocker.Reset();
    m_items.clear();
}

void TextDropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void TextDropdown::OnSubmit(BaseEventData&) { Show(); }

void TextDropdown::OnCancel(BaseEventData&) { Hide(); }

} // namespace Engine
