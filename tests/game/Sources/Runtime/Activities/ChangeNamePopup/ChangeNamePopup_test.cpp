/*
 * Opens the name popup in a headless runtime, taps and types in it through scripted input, and
 * checks the drawn text, the stored profile name and whether the popup closes. The rule for names
 * is tested first on its own. The fixture binds the profile and the scene table, registers the
 * scene and loads it through a behaviour tree; the tests then type, confirm and look at the
 * outcome. Input takes effect as frames are stepped, so the helpers that give input also run
 * frames. Raised name changes are collected in a list, which tells a stored name from a refused
 * one.
 */
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ChangeNamePopupScene.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/TextInputField.h"
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ApplyNameChangeBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerNameRule.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Assets/AssetsBT.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/support/PlayerEye.h"

namespace Client::Runtime {
namespace {

namespace Assets = BehaviorTree::Engine::Assets;

TEST(PlayerNameRule, RemovesControlCharactersAndKeepsTwentyCodePoints) {
    struct Case {
        // A borrowed pointer: the strings built below must stay alive and unchanged while the
        // table is in use.
        const char* typed;
        std::string cleaned;
        bool accepted;
    };
    const std::string forty(40, 'a');
    const std::string umlauts = "\xC3\xA4\xC3\xB6\xC3\xBC"; // three code points, six bytes
    // Ten times three letters make 30 code points in 60 bytes. A limit of 20 counted in bytes
    // would leave 10 letters; the expected result has 20 letters in 40 bytes.
    std::string longUmlauts;
    for (int i = 0; i < 10; ++i) longUmlauts += umlauts;
    const Case cases[] = {
        {"", "", false},
        {"\x01\x02\t\n\x7F", "", false},
        {"\xC2\x85\xC2\x9F", "", false}, // C1 controls
        {"Ann\tA", "AnnA", true},
        {"<color=#FF0000>x", "<color=#FF0000>x", true},
        {forty.c_str(), std::string(20, 'a'), true},
        {longUmlauts.c_str(), longUmlauts.substr(0, 40), true}, // 20 code points, 40 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string cleaned = PlayerNameRule::Clean(c.typed);
        EXPECT_EQ(cleaned, c.cleaned);
        // Asked about the cleaned text, not the typed one: input made only of control characters
        // is refused because nothing is left of it.
        EXPECT_EQ(PlayerNameRule::Accepts(cleaned), c.accepted);
    }
}

// The popup scene opened as the lobby opens it (an asset scene through the loaded-scenes
// table), seen and used through the player's eye on a 540 x 960 screen.
struct ChangeNamePopupTest : Engine::Testing::EngineTest {
    ChangeNamePopupTest() {
        Engine::Screen::SetSize(540, 960);
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
        profile->SetPlayerName("Player");
        // The bindings and the scene's registration come before the load, so they are in place
        // when the popup is built.
        runtime.ApplicationContext().Bind<PlayerProfile>().FromInstance(profile);
        runtime.ApplicationContext().Bind<Assets::LoadedScenesState>().FromInstance(loaded);
        runtime.Scenes().AssetCatalogue().Register(ApplyNameChangeBehaviorTree::SceneName, ChangeNamePopupScene::Build);
        Engine::GameObject& opener = Engine::GameObject::Create("Opener");
        opener.AddComponent<Engine::EventSystem>();
        auto& instruction = opener.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        instruction.Run(Assets::AssetsBT::LoadSceneAsync(ApplyNameChangeBehaviorTree::SceneName, loaded));
        // Connected after the name was set above, so that first name is not in the list.
        connection = profile->PlayerNameChanged.Connect([this](const std::string& name) { raised.push_back(name); });
        // Gives the load up to 10 frames and stops at the first with a valid scene. One more frame
        // follows so that the popup can be drawn before a test looks at it.
        for (int i = 0; i < 10 && !Open(); ++i) driver.Step();
        driver.Step();
    }
    // The screen size is global and outlives the fixture, so it is set to 720 x 1280 for tests
    // that run later in the process.
    ~ChangeNamePopupTest() override { Engine::Screen::SetSize(720, 1280); }

    bool Open() { return runtime.Scenes().GetSceneByName(ApplyNameChangeBehaviorTree::SceneName).IsValid(); }
    // Searches depth first, starting with the object itself, and gives null when the name is not
    // found.
    static Engine::GameObject* FindBelow(Engine::Transform& transform, const std::string& name) {
        if (transform.GetGameObject().Name() == name) return &transform.GetGameObject();
        for (int i = 0; i < transform.ChildCount(); ++i)
            if (Engine::GameObject* found = FindBelow(transform.GetChild(i), name)) return found;
        return nullptr;
    }
    // Throws when the field is not found, as it has no null to return, so call it only while the
    // popup is open.
    Engine::GameObject& Field() {
        for (const auto& root : runtime.Scenes().GetSceneByName(ApplyNameChangeBehaviorTree::SceneName).GetRootGameObjects())
            if (Engine::GameObject* found = FindBelow(root->GetTransform(), ChangeNamePopupScene::NameInputName)) return *found;
        throw std::runtime_error("no name field");
    }
    std::string FieldText() { return Field().GetComponent<Engine::TextInputField>()->GetText(); }
    // Taps the field and types as a player does: backspaces, then the text, a frame each.
    void Type(int backspaces, const std::string& text) {
        ASSERT_TRUE(eye.TapObject(Field()));
        for (int i = 0; i < backspaces; ++i) {
            // Press and release get a frame each, so that the next backspace is a new key press
            // and not a key still held.
            input->PressKey(Engine::KeyCode::Backspace);
            driver.Step();
            input->ReleaseKey(Engine::KeyCode::Backspace);
            driver.Step();
        }
        if (!text.empty()) input->TypeText(text);
        driver.Step();
    }
    void Confirm() {
        ASSERT_TRUE(eye.TapText(ChangeNamePopupScene::ConfirmText));
        // Time for the name to be stored and the scene to unload. A refused name gets the same
        // frames, so a popup that is still open was not merely looked at too early.
        for (int i = 0; i < 5; ++i) driver.Step();
    }

    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    // Dereferences the two pointers above while being initialised, so it must stay declared after
    // them.
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { driver.Step(); }};
    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player");
    std::shared_ptr<Assets::LoadedScenesState> loaded = std::make_shared<Assets::LoadedScenesState>();
    std::vector<std::string> raised;
    Engine::Connection connection;
};

TEST_F(ChangeNamePopupTest, OpensWithTheNameAndEveryControlUsable) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(eye.Shows("Your name")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.ShowsAt("NameText", "Player")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows(ChangeNamePopupScene::ConfirmText));
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
}

TEST_F(ChangeNamePopupTest, ConfirmingWithoutEditingWritesTheSameNameAndCloses) {
    Confirm();
    EXPECT_EQ(profile->PlayerName(), "Player");
    // Storing an unchanged name still raises the signal, exactly once, so listeners cannot take it
    // to mean that the name differs.
    EXPECT_EQ(raised, (std::vector<std::string>{"Player"}));
    EXPECT_FALSE(Open());
}

// What a player types, and whether the popup takes it.
struct Typed {
    const char* name;
    std::string text;
    bool closes;
    // The profile's name after Confirm: the cleaned text if it is taken, the old name if it is
    // refused.
    std::string stored;
};

struct ChangeNamePopupTyping : ChangeNamePopupTest, ::testing::WithParamInterface<Typed> {};

TEST_P(ChangeNamePopupTyping, KeepsOrStoresTheName) {
    const Typed& c = GetParam();
    // Six backspaces empty the field, which opens holding the six letters of Player.
    Type(6, c.text);
    Confirm();
    EXPECT_EQ(Open(), !c.closes);
    EXPECT_EQ(profile->PlayerName(), c.stored);
    // A refused text must not raise the signal at all, not even with the old name.
    EXPECT_EQ(raised.size(), c.closes ? 1u : 0u);
}

// A row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Names, ChangeNamePopupTyping,
    ::testing::Values(Typed{"Empty", "", false, "Player"}, Typed{"OnlyControlCharacters", "\x01\x02\x1b", false, "Player"},
                      Typed{"Markup", "<color=#FF0000>x", true, "<color=#FF0000>x"},
                      Typed{"LongPaste", std::string(40, 'n'), true, std::string(20, 'n')}),
    [](const ::testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

TEST_F(ChangeNamePopupTest, ALongPasteIsCutToTwentyCodePointsInTheField) {
    Type(6, std::string(40, 'n'));
    // The cut happens in the field itself, before any Confirm, and must show both in its text and
    // in what is drawn.
    EXPECT_EQ(FieldText(), std::string(20, 'n'));
    EXPECT_TRUE(eye.ShowsAt("NameText", std::string(20, 'n'))) << eye.TextsDrawn();
}

TEST_F(ChangeNamePopupTest, MarkupTypedInTheFieldShowsAsTyped) {
    Type(6, "<b>x</b>");
    // If the field took the tags as markup, only the x would be drawn.
    EXPECT_TRUE(eye.ShowsAt("NameText", "<b>x</b>")) << eye.TextsDrawn();
}

} // namespace
} // namespace Client::Runtime
