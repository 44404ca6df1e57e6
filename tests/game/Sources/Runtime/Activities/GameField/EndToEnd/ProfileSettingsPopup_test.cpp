#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/KeyCode.h"
#include "engine/Ui/TextInputField.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/PlayerAvatarView.h"
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsTrees.h"
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsViews.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The header's profile button opens the profile popup, used where it is drawn. The built-in
// AvatarsUnlock: avatar_01 and avatar_02 at 0, avatar_03 at 5, avatar_04 at 10, avatar_05 at 20.
struct ProfileSettingsPopupTest : EndToEndTest {
    void Open() {
        App<PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
        App<PlayerProfile>()->SetCurrentLevel(5);
        App<PlayerProfile>()->SetAvatarId(std::string("avatar_01"));
        App<PlayerProfile>()->SetPlayerName("Ann");
        EnterLobby();
        const Engine::Ref<PlayerAvatarView> avatar = Scenes().FindObjectOfType<PlayerAvatarView>();
        ASSERT_TRUE(avatar);
        ASSERT_TRUE(eye.TapObject(avatar->GetGameObject()));
        ASSERT_TRUE(RunUntil([&] { return Loaded(ProfileSettingsPopupSceneName) && eye.Shows("Profile"); }, 60)) << "no profile popup";
        RunUntil([] { return false; }, 10); // the list made and the click runner started
        list = Scenes().FindObjectOfType<AvatarsListView>();
        ASSERT_TRUE(list);
        field = Scenes().FindObjectOfType<Engine::TextInputField>();
        ASSERT_TRUE(field);
    }
    Engine::Ref<ProfileSettingsAvatarView> Cell(const std::string& id) {
        for (const auto& cell : list->AvatarViews())
            if (cell->AvatarId == id) return cell;
        return {};
    }
    int Checkboxes() {
        int shown = 0;
        for (const auto& cell : list->AvatarViews()) shown += cell->ActiveCheckbox->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Taps the field, clears it and types `text`, then Return ends the edit.
    void TypeName(const std::string& text) {
        ASSERT_TRUE(eye.TapObject(field->GetGameObject()));
        for (int i = 0; i < 25; ++i) {
            input->PressKey(Engine::KeyCode::Backspace);
            Frame();
            input->ReleaseKey(Engine::KeyCode::Backspace);
            Frame();
        }
        input->TypeText(text);
        Frame();
        input->PressKey(Engine::KeyCode::Return);
        Frame();
        input->ReleaseKey(Engine::KeyCode::Return);
        RunUntil([] { return false; }, 3);
    }

    Engine::Ref<AvatarsListView> list;
    Engine::Ref<Engine::TextInputField> field;
};

// The cells by unlock level (ties in the configuration's order), open to level 5, locked above
// with their level; a locked tap shows its tooltip for two seconds and changes nothing; an open
// tap chooses the avatar, and the header follows; the chosen one again keeps one checkbox.
TEST_F(ProfileSettingsPopupTest, AvatarsAreListedByUnlockLevelAndChosenByATap) {
    Open();
    EXPECT_TRUE(eye.Shows("Ann"));
    std::vector<std::string> ids;
    for (const auto& cell : list->AvatarViews()) ids.push_back(cell->AvatarId);
    EXPECT_EQ(ids, (std::vector<std::string>{"avatar_01", "avatar_02", "avatar_03", "avatar_04", "avatar_05"}));
    EXPECT_TRUE(Cell("avatar_03")->AvatarImage->GetGameObject().ActiveSelf()) << "unlock 5 at level 5 is open";
    EXPECT_TRUE(Cell("avatar_04")->LockedImage->ActiveSelf()) << "unlock 10 at level 5 is locked";
    EXPECT_TRUE(eye.Shows("LVL 10"));
    EXPECT_TRUE(eye.Shows("LVL 20"));
    EXPECT_EQ(Checkboxes(), 1);
    const auto events = std::make_shared<int>(0);
    const Engine::Connection changed = App<PlayerProfile>()->PlayerAvatarIdChanged.Connect([events](const std::optional<std::string>&) { ++*events; });

    ASSERT_TRUE(eye.TapObject(Cell("avatar_04")->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return Cell("avatar_04")->LockedTooltip->ActiveSelf(); }, 10)) << "no tooltip";
    EXPECT_EQ(Cell("avatar_04")->LockedTooltipText->GetText(), "Unlocked at<color=#2FABD2> LVL 10");
    RunUntil([] { return false; }, 150);
    EXPECT_TRUE(Cell("avatar_04")->LockedTooltip->ActiveSelf()) << "shown for two seconds";
    ASSERT_TRUE(RunUntil([&] { return !Cell("avatar_04")->LockedTooltip->ActiveSelf(); }, 80)) << "the tooltip stayed";
    EXPECT_EQ(App<PlayerProfile>()->AvatarId(), std::optional<std::string>("avatar_01"));

    ASSERT_TRUE(eye.TapObject(Cell("avatar_03")->GetGameObject()));
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(App<PlayerProfile>()->AvatarId(), std::optional<std::string>("avatar_03"));
    EXPECT_EQ(*events, 1);
    EXPECT_TRUE(Cell("avatar_03")->ActiveCheckbox->ActiveSelf());
    EXPECT_EQ(Checkboxes(), 1);
    const Engine::Ref<PlayerAvatarView> header = Scenes().FindObjectOfType<PlayerAvatarView>();
    const ShowPlayerAvatarCommand& command = *header->m_showAvatarCommand;
    EXPECT_EQ(command.m_avatarImage->GetSprite(), command.m_avatarsCollection->Find("avatar_03")->AvatarSprite)
        << "the header's avatar follows";
    ASSERT_TRUE(eye.TapObject(Cell("avatar_03")->GetGameObject()));
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(Checkboxes(), 1);

    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(ProfileSettingsPopupSceneName); }, 30));
    const std::vector<std::string> lines = analytics.Take();
    int clicks = 0;
    for (const std::string& line : lines) clicks += line.rfind("Screen_Interaction screen_element=avatar_click", 0) == 0 ? 1 : 0;
    EXPECT_EQ(clicks, 3);
}

// A name with a bad word turns red and shakes, and the old name stays; selecting the field
// again turns it back; blanks or control characters only are refused; a long paste keeps 20
// code points; a good name is stored once.
TEST_F(ProfileSettingsPopupTest, TheNameFieldRefusesBadWordsAndEmptyNames) {
    Open();
    EXPECT_EQ(field->GetText(), "Ann");
    const Engine::Ref<Engine::TextLabel> text = field->TextComponent();
    const Engine::Vector3 rest = text->GetTransform().LocalPosition();
    TypeName("The Stupid One");
    EXPECT_EQ(App<PlayerProfile>()->PlayerName(), "Ann");
    EXPECT_EQ(text->GetColor(), Look::Palette::Bomb) << "a bad word turns red";
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        Frame();
        moved = moved || text->GetTransform().LocalPosition().x != rest.x;
    }
    EXPECT_TRUE(moved) << "the text did not shake";
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(text->GetTransform().LocalPosition().x, rest.x) << "the shake ends where it began";
    ASSERT_TRUE(eye.TapObject(field->GetGameObject()));
    Frame();
    EXPECT_EQ(text->GetColor(), Look::Palette::TextDark) << "selected again, the text is black";

    for (const std::string& blank : {std::string("   "), std::string("\x01\x02")}) {
        TypeName(blank);
        EXPECT_EQ(App<PlayerProfile>()->PlayerName(), "Ann") << "refused: '" << blank << "'";
    }
    const auto events = std::make_shared<int>(0);
    const Engine::Connection changed = App<PlayerProfile>()->PlayerNameChanged.Connect([events](const std::string&) { ++*events; });
    TypeName(std::string(40, 'b'));
    EXPECT_EQ(App<PlayerProfile>()->PlayerName(), std::string(20, 'b'));
    EXPECT_EQ(*events, 1);
    EXPECT_TRUE(eye.Shows(std::string(20, 'b')) || field->GetText() == std::string(20, 'b'));
}

// The popup's large avatar and its name at the top follow a change made in the open popup,
// without closing and opening it again.
TEST_F(ProfileSettingsPopupTest, TheLargeAvatarAndTheNameFollowAChange) {
    Open();
    const Engine::Ref<ProfileSettingsPopupView> popup = Scenes().FindObjectOfType<ProfileSettingsPopupView>();
    ASSERT_TRUE(popup);
    const ShowPlayerAvatarCommand& large = *popup->ShowAvatarCommand;
    ASSERT_EQ(large.m_avatarImage->GetSprite(), large.m_avatarsCollection->Find("avatar_01")->AvatarSprite);
    EXPECT_TRUE(eye.ShowsAt("NameText", "Ann"));

    ASSERT_TRUE(eye.TapObject(Cell("avatar_03")->GetGameObject()));
    RunUntil([] { return false; }, 5);
    ASSERT_EQ(App<PlayerProfile>()->AvatarId(), std::optional<std::string>("avatar_03"));
    EXPECT_EQ(large.m_avatarImage->GetSprite(), large.m_avatarsCollection->Find("avatar_03")->AvatarSprite) << "the large avatar stayed";

    TypeName("Bob");
    ASSERT_EQ(App<PlayerProfile>()->PlayerName(), "Bob");
    EXPECT_TRUE(eye.ShowsAt("NameText", "Bob")) << "the name at the top stayed";
}

} // namespace
} // namespace Client::Runtime::Testing
