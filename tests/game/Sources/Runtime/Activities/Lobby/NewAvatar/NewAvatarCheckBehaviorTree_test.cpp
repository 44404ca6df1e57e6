/*
 * Ticks the new-avatar check by hand and records which popups are active after each tick. The
 * fixture builds a popup template and wires the check; a test then sets the unlock marks and the
 * level and calls Run, which fills `marksAtStart` and `shown`. Popups are told apart by their
 * picture, since each avatar has a sprite of its own that leads back to its id.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Render/Sprite.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Lobby/NewAvatar/NewAvatarCheckBehaviorTree.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/game/Sources/Runtime/Activities/Lobby/Header/ProfileTreeTest.h"

namespace Client::Runtime::Testing {
namespace {

// The check over the avatars "a" (level 0), "b" and "c" (level 5), "d" (level 9) and "x" (no
// unlock level); the template's show effect waits 200 ms. `Shown` lists, frame by frame, the
// avatar picture of each active popup.
struct NewAvatarCheckTest : ProfileTreeTest {
    std::shared_ptr<AvatarsCollection> avatars = std::make_shared<AvatarsCollection>();
    Engine::GameObject& parent = Engine::GameObject::Create("Popups");
    NewAvatarCheckBehaviorTree* check = nullptr;
    std::vector<std::string> shown;

    NewAvatarCheckTest() {
        for (const char* id : {"a", "b", "c", "d", "x"}) avatars->Avatars.push_back({id, Engine::Sprite::CreateRegularPolygon(4, 1, 0, id)});
        // "x" is left out here although it is in the collection; the first test expects the check
        // to log it.
        Configuration().AvatarsUnlock = OrderedMap<std::string, int>{{"a", 0}, {"b", 5}, {"c", 5}, {"d", 9}};
        Engine::GameObject& popup = Engine::GameObject::Create("NewAvatarPopup");
        auto& image = Engine::GameObject::Create("Avatar", &popup.GetTransform()).AddComponent<Engine::Image>();
        auto& show = popup.AddComponent<Effects::WaitEffect>();
        show.SetDuration(200);
        auto& view = popup.AddComponent<NewAvatarView>();
        view.m_showNewAvatarEffect = Engine::Ref<Effects::Effect<>>(&show);
        view.m_avatarContainer = Engine::Ref<Engine::Image>(&image);
        popup.SetActive(false);
        check = &Engine::GameObject::Create("Check").AddComponent<NewAvatarCheckBehaviorTree>();
        check->m_avatarsCollection = avatars;
        check->m_newAvatarViewTemplate = Engine::Ref<NewAvatarView>(&view);
        check->m_popupParent = Engine::Ref<Engine::Transform>(&parent.GetTransform());
        check->m_playerProfile = profile;
        check->m_gameConfigurationProvider = configuration;
        Frames(1);
    }
    std::string Id(const std::shared_ptr<Engine::Sprite>& sprite) const {
        for (const AvatarData& avatar : avatars->Avatars)
            if (avatar.AvatarSprite == sprite) return avatar.AvatarId;
        // A sprite of no known avatar reads as "?", so it shows up in a failed comparison instead
        // of vanishing.
        return "?";
    }
    // Joins the ids of the active popups in child order. Two popups showing together would read
    // "bc", so separate entries "b" and "c" prove that they never overlapped.
    std::string Active() const {
        std::string active;
        for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
            Engine::GameObject& popup = parent.GetTransform().GetChild(i).GetGameObject();
            if (popup.ActiveSelf()) active += Id(popup.GetComponent<NewAvatarView>()->AvatarContainer()->GetSprite());
        }
        return active;
    }
    std::string Marks() const {
        std::string marks;
        for (const auto& [id, on] : profile->AvatarsUnlockStatus)
            if (on) marks += id;
        return marks;
    }
    // Runs the check to its end, noting each change of what shows.
    void Run() {
        BehaviorTree::NodePtr node = check->Execute();
        node->OnStart();
        // Read after OnStart and before the first Execute, so these are the marks that starting
        // alone has set.
        marksAtStart = Marks();
        // The bound ends the loop even if the check never finishes.
        for (int i = 0; i < 200; ++i) {
            const BehaviorTree::NodeStatus status = node->Execute();
            const std::string now = Active();
            // A popup that stays for many frames gives one entry. The first tick adds an entry in
            // any case, so a run without popups leaves {""} and not an empty list.
            if (shown.empty() || shown.back() != now) shown.push_back(now);
            if (status != BehaviorTree::NodeStatus::Running) break;
            Frames(1);
        }
        node->OnEnd();
    }
    std::string marksAtStart;
};

// "a" is marked beforehand, "b" and "c" are reached at level 5, and "d" still needs 9.
TEST_F(NewAvatarCheckTest, AvatarsUnlockedAtOnceShowOneAfterAnotherInCollectionOrder) {
    profile->AvatarsUnlockStatus.Set("a", true);
    profile->SetCurrentLevel(5);
    Run();
    EXPECT_EQ(marksAtStart, "abc") << "both marks set before the first popup shows";
    EXPECT_EQ(shown, (std::vector<std::string>{"b", "c", ""}));
    // Both popups are still children although none is active: a finished popup is hidden, not
    // removed. The same count after the second run shows that no further popup was made.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
    EXPECT_TRUE(log->Contains("'x' has no unlock level"));

    shown.clear();
    Run();
    EXPECT_EQ(shown, (std::vector<std::string>{""})) << "marked avatars are not announced again";
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
}

// Level 4 is one short of the 5 that "b" and "c" need.
TEST_F(NewAvatarCheckTest, BelowEveryUnlockLevelNothingShows) {
    profile->AvatarsUnlockStatus.Set("a", true);
    profile->SetCurrentLevel(4);
    Run();
    EXPECT_EQ(shown, (std::vector<std::string>{""}));
    EXPECT_EQ(Marks(), "a");
}

} // namespace
} // namespace Client::Runtime::Testing
