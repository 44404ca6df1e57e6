/*
 * Shows a creative's popup on a headless renderer and presses its buttons through an emulated
 * player, checking what is drawn and what each press causes. The fixture builds a switched-off
 * template, hands it to a recording file and makes a creative whose layout refers to the
 * template's buttons by internal name. Presses, handed-over links, triggers and the closing are
 * all appended to one string list, so a single comparison checks both content and order. The first
 * test puts a plain recorder behind the buttons, while the second swaps in the real interactivity
 * and triggers facade before the popup is shown.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/liveops/AppLink/AppLinkInvoker.h"
#include "packages/liveops/Popup/LayoutInteractivity/LiveOpsLayoutInteractivityFabric.h"
#include "packages/liveops/Popup/PopupComponents/AppLinkButtonPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/CreativeCloseComponent.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "packages/liveops/Trigger/TriggersFacade.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"
#include "tests/packages/liveops/Popup/LayoutInteractivity/RecordingCampaignsHandler.h"
#include "tests/support/PlayerEye.h"

namespace Client::Runtime {
namespace {

using namespace SolVendar::LiveOpsSdk;

// Turns each press into one trace entry made of the element's internal name and its type, for
// example "store_link/app_link_button".
class TracedInteractivity final : public ILayoutInteractivity {
public:
    explicit TracedInteractivity(std::vector<std::string>& trace) : m_trace(trace) {}
    void Interact(const std::string& name, ElementTypeManifest type) override {
        // Going through JSON gives the type's wire name, so the expected strings in the tests read
        // like the layout data instead of enum numbers.
        const Engine::Json wire = type;
        m_trace.push_back(name + "/" + wire.get<std::string>());
    }

private:
    // Held by reference, so the vector must outlive this object. The fixture declares its trace
    // before the creative, and members are destroyed in reverse order.
    std::vector<std::string>& m_trace;
};

// A position store for a creative without chains.
class NoPositions final : public ISequentialOffersCurrentPositionsExpiration {
public:
    void RemoveExpiredPositions() override {}
    std::uint32_t GetOrCreatePosition(std::int64_t, std::optional<Engine::DateTime>) override { return 0; }
    void IncrementPosition(std::int64_t) override {}
    void TryApplyChanges() override {}
};

// A creative's popup as a game template authors it (the look's canvas, panel and buttons; the
// template kept switched off), shown by its creative and used through the player's eye on a
// 540 x 960 screen.
struct CreativePopupTest : Engine::Testing::EngineTest {
    // The member initialisers below have already run when this body starts, so the renderer, the
    // input and the "Lobby" scene exist before the first object is created.
    CreativePopupTest() {
        Engine::Screen::SetSize(540, 960);
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();

        Engine::GameObject& root = Look::Canvas("SummerSale", nullptr, 50);
        auto& popup = root.AddComponent<LiveOpsPopupComponent>();
        Engine::GameObject& panel = Look::Box("Panel", root.GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 800});
        Look::Panel(panel);
        Look::LabelOver(Look::Box("Title", panel.GetTransform(), {0.5f, 1.0f}, {0, -110}, {800, 120}), "Text",
                        Look::FontSize::Title)
            .SetText("Summer sale");
        Engine::GameObject& link = Look::Box("Link", panel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {520, 140});
        Look::Button(link, "Get it");
        // The internal name is the link between template and layout: "store_link" here and "close"
        // below must equal the names given in the model's Layout, or the layout values find no
        // matching component.
        PopupTemplate::SetInternalName(link.AddComponent<AppLinkButtonPopupComponent>(), "store_link");
        Engine::GameObject& close = Look::Box("Close", panel.GetTransform(), {0.5f, 0.0f}, {0, 130}, {520, 140});
        Look::Button(close, "Close");
        PopupTemplate::SetInternalName(close.AddComponent<CreativeCloseComponent>(), "close");
        // Switched off once all parts are in place, so that only the copy made by the creative can
        // appear on screen.
        root.SetActive(false);

        file->Template = Engine::Ref<LiveOpsPopupComponent>(popup);
        // The id 12 comes back in the second test as "id":12 inside each trigger's JSON.
        model = SolVendar::LiveOpsSdk::Testing::FixtureModel(12, "SummerSale");
        model->Layout = std::vector<ElementLayoutPtr>{
            std::make_shared<ElementLayout<AppLinkButtonLayoutValue>>("app_link_button", "store_link", AppLinkButtonLayoutValue{"store://offer"}),
            std::make_shared<ElementLayout<CreativeCloseLayoutValue>>("creative_close", "close", CreativeCloseLayoutValue{})};
        MakeCreative(std::make_shared<TracedInteractivity>(trace));
    }
    // Builds the creative over the current model and file and replaces any earlier one. The
    // constructor calls it with the recorder; a test that wants other interactivity calls it again
    // before showing the popup.
    void MakeCreative(std::shared_ptr<ILayoutInteractivity> interactivity) {
        Creative::Services services;
        services.logger = logger;
        services.layoutInteractivity = std::move(interactivity);
        services.time = std::make_shared<LiveOpsTime>();
        creative = SolVendar::LiveOpsSdk::Testing::NewCreative(model, file, services);
        // Closing goes into the same trace as the presses, which is how the tests see that it
        // comes last. The returned connection is detached because nothing here keeps it.
        creative->Closed.Connect([this](Creative&) { trace.push_back("Closed"); }).Detach();
    }
    // The screen size is static state shared with other tests, so it is put back after each one.
    ~CreativePopupTest() override { Engine::Screen::SetSize(720, 1280); }

    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    // The eye keeps references to the renderer and the input and advances frames through the
    // callback, so it has to be declared after both.
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { driver.Step(); }};
    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLogger> logger = std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLogger>();
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile> file = std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile>();
    // The one ordered record of a test. Several objects write to it, so entries are compared as a
    // whole list and not counted.
    std::vector<std::string> trace;
    std::shared_ptr<CreativeModel> model;
    std::shared_ptr<Creative> creative;
};

TEST_F(CreativePopupTest, ThePlayerPressesTheShownCopysButtons) {
    // A frame must pass before the check below, since without one nothing would have been drawn
    // and the check would prove nothing about the template.
    driver.Step();
    EXPECT_FALSE(eye.Shows("Summer sale")) << "the template is not drawn";
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> shown = creative->ShowPopupAsync();
    driver.Step(2);
    // These stop the test on failure, because the rest reads the task's result and taps the copy
    // it refers to.
    ASSERT_TRUE(shown.IsCompleted());
    ASSERT_TRUE(shown.Result());
    EXPECT_TRUE(logger->errors.empty());
    EXPECT_TRUE(eye.Shows("Summer sale")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));

    ASSERT_TRUE(eye.TapText("Get it"));
    // Compared straight after the tap with no extra frames, and the popup is still open, since
    // pressing the link does not close it.
    EXPECT_EQ(trace, (std::vector<std::string>{"store_link/app_link_button"}));
    ASSERT_TRUE(eye.TapText("Close"));
    // The closing gets two frames before the trace, the copy and the drawn texts are checked.
    driver.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"store_link/app_link_button", "close/creative_close", "Closed"}));
    // The finished task still holds its reference, but that reference tests false once the object
    // it points to is destroyed.
    EXPECT_FALSE(shown.Result()) << "the copy is destroyed";
    EXPECT_FALSE(eye.Shows("Summer sale")) << eye.TextsDrawn();
    EXPECT_EQ(file->Unloads, 1);
}

// The same popup over the campaign creatives' interactivity and the real triggers facade: each
// press becomes its trigger, the link is handed over first, and the close's trigger is queued
// before the creative closes.
TEST_F(CreativePopupTest, ThePlayersPressesBecomeTheCampaignCreativesTriggers) {
    auto user = std::make_shared<LiveOpsUser>(logger);
    // The campaigns handler is given the fixture's trace, so triggers land in the same list as the
    // link and the closing.
    auto triggers = std::make_shared<TriggersFacade>(std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingCampaignsHandler>(user, trace), user, logger);
    auto appLinks = std::make_shared<AppLinkInvoker>();
    // Kept in a local so the connection lasts for the whole test.
    auto linkConnection = appLinks->AppLinkInvoked().Connect([this](IAppLinkInvoker&, const std::string& link) { trace.push_back("link " + link); });
    LiveOpsLayoutInteractivityFabric fabric(triggers, logger, appLinks, std::make_shared<NoPositions>());
    // Replaces the recorder-backed creative made by the constructor. It reuses the same model, so
    // the ids and internal names in the triggers are the fixture's.
    MakeCreative(fabric.CreateLayoutInteractivity(model));

    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> shown = creative->ShowPopupAsync();
    driver.Step(2);
    ASSERT_TRUE(shown.IsCompleted() && shown.Result());
    EXPECT_TRUE(eye.Shows("Summer sale")) << eye.TextsDrawn();
    ASSERT_TRUE(eye.TapText("Get it"));
    ASSERT_TRUE(eye.TapText("Close"));
    driver.Step(2);
    // Two presses give four entries: the link press yields the link and then its trigger, and the
    // close press yields its trigger and then "Closed".
    EXPECT_EQ(trace, (std::vector<std::string>{"link store://offer", R"(creative_action {"id":12,"layout_internal_name":"store_link"})",
                                                R"(creative_action {"id":12,"layout_internal_name":"close"})", "Closed"}));
    EXPECT_FALSE(eye.Shows("Summer sale")) << eye.TextsDrawn();
    EXPECT_TRUE(logger->errors.empty());
}

} // namespace
} // namespace Client::Runtime
