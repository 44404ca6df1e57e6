/*
 * Fills popup texts and pictures from a layout and checks the result on the shown copy. Each test
 * authors elements on the popup template, gives the layout entries with the same internal names,
 * and calls Show, which yields a copy of the template. Reads therefore go through InCopy, while
 * the template's own elements serve to prove that populating the copy did not write back to them.
 */
#include <gtest/gtest.h>

#include "engine/Render/Texture.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/Picture/PictureComponent.h"
#include "packages/liveops/Popup/Texts/TextPopupComponents.h"
#include "tests/packages/liveops/Popup/PopupTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

struct TextAndPictureTest : PopupTest {
    // The label sits on the element's own game object, so looking up the same object name in the
    // copy finds the label that the element writes to.
    template <typename T>
    T& Labelled(const std::string& objectName, const std::string& internalName) {
        T& element = Element<T>(objectName, internalName);
        auto& label = element.GetGameObject().template AddComponent<Engine::TextLabel>();
        label.SetText("authored");
        element.text = Engine::Ref<Engine::TextGraphic>(label);
        return element;
    }
    static std::string TextOf(const Engine::Ref<LiveOpsPopupComponent>& copy, const std::string& child) {
        return InCopy<Engine::TextLabel>(copy, child)->GetText();
    }
};

TEST_F(TextAndPictureTest, TextsShowTheLayoutTextAndTheDelegatesTranslation) {
    Labelled<RichTextPopupComponent>("Title", "title");
    Labelled<RichTextLocalisedPopupComponent>("Body", "body");
    processDelegate->translations["offer.body"] = "Gems for <b>you</b>";
    Layout({TextElement("title", "Big sale"),
            std::make_shared<ElementLayout<TextLocalisedLayoutValue>>("text_localised", "body", TextLocalisedLayoutValue{"offer.body"})});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf(popup, "Title"), "Big sale");
    EXPECT_EQ(TextOf(popup, "Body"), "Gems for <b>you</b>");
    // Reads the template instead of the copy: its text must survive a show.
    EXPECT_EQ(popupTemplate.GetGameObject().GetChild(0).GetComponent<Engine::TextLabel>()->GetText(), "authored");
}

TEST_F(TextAndPictureTest, ATranslationThatFailsEndsTheShow) {
    Labelled<RichTextLocalisedPopupComponent>("Body", "body");
    // The delegate has no entry for "missing", so Show returns an empty reference and the trace
    // gains nothing.
    Layout({std::make_shared<ElementLayout<TextLocalisedLayoutValue>>("text_localised", "body", TextLocalisedLayoutValue{"missing"})});
    EXPECT_FALSE(Show(*MakeCreative()));
    EXPECT_EQ(*trace, std::vector<std::string>{});
}

TEST_F(TextAndPictureTest, APictureCoversTheWholeTextureAroundItsCentreAndDiesWithTheComponent) {
    PictureComponent& picture = Element<PictureComponent>("Picture", "picture");
    picture.Image = Engine::Ref<Engine::Image>(picture.GetGameObject().AddComponent<Engine::Image>());
    // The sides differ, 64 by 32, so a swapped width and height would fail the checks below.
    PictureLayoutValue value{"https://cdn.example/banner.png", std::make_shared<Engine::Texture2D>(64, 32)};
    Layout({std::make_shared<ElementLayout<PictureLayoutValue>>("picture", "picture", value)});
    auto creative = MakeCreative();
    auto popup = Show(*creative);
    ASSERT_TRUE(popup);
    auto* image = InCopy<Engine::Image>(popup, "Picture");
    // Holding the sprite here keeps the object readable after the popup is gone, which the
    // IsDestroyed check at the end needs.
    const std::shared_ptr<Engine::Sprite> sprite = image->GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture(), value.PictureTexture);
    EXPECT_EQ(sprite->GetRect().width, 64.0f);
    EXPECT_EQ(sprite->GetRect().height, 32.0f);
    EXPECT_EQ(sprite->GetRect().x, 0.0f);
    EXPECT_EQ(sprite->NormalizedPivot().x, 0.5f);
    EXPECT_EQ(sprite->NormalizedPivot().y, 0.5f);
    EXPECT_FALSE(picture.Image->GetSprite()) << "the template's image is untouched";
    creative->Close();
    Frames(1);
    EXPECT_TRUE(sprite->IsDestroyed());
}

TEST_F(TextAndPictureTest, APictureWithoutItsTextureLeavesTheImageAsAuthored) {
    PictureComponent& picture = Element<PictureComponent>("Picture", "picture");
    picture.Image = Engine::Ref<Engine::Image>(picture.GetGameObject().AddComponent<Engine::Image>());
    // The address is set but the texture is null; an address alone must not produce a sprite.
    Layout({std::make_shared<ElementLayout<PictureLayoutValue>>("picture", "picture", PictureLayoutValue{"https://cdn.example/a.png", nullptr})});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_FALSE(InCopy<Engine::Image>(popup, "Picture")->GetSprite());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
