/*
 * Provides the scene on which the popup tests run, along with recorders for what a popup does. A
 * test adds objects and elements to the template, sets the layout, makes a creative and shows it;
 * the popup it gets back is a copy, so later checks must look there and not at the template.
 * Interactions and the creative's Displayed and Closed events go into one shared trace, which
 * therefore keeps their relative order.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/CreativeCloseComponent.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"
#include "tests/packages/liveops/Popup/ScriptedProcessDelegate.h"

namespace SolVendar::LiveOpsSdk::Testing {

// Every interaction, as "<name>/<type>", into a shared trace.
class RecordingInteractivity final : public ILayoutInteractivity {
public:
    explicit RecordingInteractivity(std::shared_ptr<std::vector<std::string>> trace) : m_trace(std::move(trace)) {}
    void Interact(const std::string& name, ElementTypeManifest type) override {
        // Goes through the JSON form, so the trace holds the type's wire name, such as
        // "piggy_bank_container", and not the enumerator.
        Engine::Json wire = type;
        m_trace->push_back(name + "/" + wire.get<std::string>());
    }

private:
    std::shared_ptr<std::vector<std::string>> m_trace;
};

// A text element that keeps the text it was given.
class RecordingText final : public BaseLiveOpsPopupElementComponent<TextManifest, TextLayoutValue> {
public:
    // Copies the recorded texts too, so anything recorded on the original before cloning is also
    // found in the clone.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RecordingText>(*this); }
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::Text; }
    std::vector<std::string> Texts;

protected:
    void PopulateInternal(const TextLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ITime>&) override {
        // Appends instead of replacing, which makes a repeated population visible to the test.
        Texts.push_back(value.Text);
    }
};

inline ElementLayoutPtr TextElement(std::string name, std::string text) {
    return std::make_shared<ElementLayout<TextLayoutValue>>("text", std::move(name), TextLayoutValue{std::move(text)});
}
inline ElementLayoutPtr TimerElement(std::string name) {
    return std::make_shared<ElementLayout<TimerLayoutValue>>("timer", std::move(name), TimerLayoutValue{});
}
inline ElementLayoutPtr CloseElement(std::string name) {
    return std::make_shared<ElementLayout<CreativeCloseLayoutValue>>("creative_close", std::move(name), CreativeCloseLayoutValue{});
}

// A headless scene with a template built in code ("OfferPopup": the popup root), its file, a
// creative over both, a recording interactivity and a trace of interactions and events.
struct PopupTest : LiveOpsTest {
    // Members are initialised in the order of declaration: the trace must stay above the
    // interactivity that shares it, and the root above the component added to it.
    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingInteractivity> interactivity = std::make_shared<RecordingInteractivity>(trace);
    std::shared_ptr<RecordingLiveOpsFile> file = std::make_shared<RecordingLiveOpsFile>();
    std::shared_ptr<ScriptedProcessDelegate> processDelegate = std::make_shared<ScriptedProcessDelegate>();
    std::shared_ptr<CreativeModel> model = FixtureModel(7);
    Engine::GameObject& root = Engine::GameObject::Create("OfferPopup");
    LiveOpsPopupComponent& popupTemplate = root.AddComponent<LiveOpsPopupComponent>();

    PopupTest() {
        // Leaves the model with a layout that is present but empty, so a test that sets none still
        // has one.
        model->Layout.emplace();
        file->Template = Engine::Ref<LiveOpsPopupComponent>(popupTemplate);
    }

    Engine::GameObject& Child(const std::string& name, Engine::GameObject* parent = nullptr) {
        // Without a parent the object goes directly below the popup root.
        return Engine::GameObject::Create(name, &(parent ? *parent : root).GetTransform());
    }
    template <typename T>
    T& Element(const std::string& objectName, const std::string& internalName, Engine::GameObject* parent = nullptr) {
        T& component = Child(objectName, parent).AddComponent<T>();
        // The internal name ties the component to a layout element, while the object name serves
        // path lookups. The two are independent and often differ.
        PopupTemplate::SetInternalName(component, internalName);
        return component;
    }
    // A close element whose object holds the button that presses it.
    CreativeCloseComponent& CloseButton(const std::string& internalName) {
        Engine::GameObject& object = Child("Close");
        object.AddComponent<Engine::Button>();
        auto& close = object.AddComponent<CreativeCloseComponent>();
        PopupTemplate::SetInternalName(close, internalName);
        return close;
    }
    // Replaces the whole list, so a second call drops the elements of the first.
    void Layout(std::vector<ElementLayoutPtr> elements) { model->Layout = std::move(elements); }

    // Over the recording file, or over `over`.
    std::shared_ptr<Creative> MakeCreative(std::shared_ptr<ILiveOpsFile> over = nullptr) {
        Creative::Services services;
        services.processDelegate = processDelegate;
        services.logger = logger;
        services.layoutInteractivity = interactivity;
        // The creative runs on LiveOpsTime here, not on a clock the test can set.
        services.time = std::make_shared<LiveOpsTime>();
        auto creative = NewCreative(model, over ? over : file, services);
        // Both handlers capture the fixture and are detached, so the creative must not raise these
        // events once the fixture is gone.
        creative->Displayed.Connect([this](Creative&) { trace->push_back("Displayed"); }).Detach();
        creative->Closed.Connect([this](Creative&) { trace->push_back("Closed"); }).Detach();
        return creative;
    }
    // Runs the asynchronous show to its end. A failed show comes back as an empty reference, so
    // tests check the result before using it.
    Engine::Ref<LiveOpsPopupComponent> Show(Creative& creative) { return Run(creative.ShowPopupAsync()); }
    // The component of the copy that matches `original` of the template (same object path).
    template <typename T>
    static T* InCopy(const Engine::Ref<LiveOpsPopupComponent>& copy, const std::string& childName) {
        // Searches just the direct children of the copy and takes the first with the given name; a
        // name that is not among them gives null.
        const Engine::GameObject& object = copy->GetGameObject();
        for (int i = 0; i < object.ChildCount(); ++i)
            if (object.GetChild(i).Name() == childName) return object.GetChild(i).GetComponent<T>().Get();
        return nullptr;
    }
};

} // namespace SolVendar::LiveOpsSdk::Testing
