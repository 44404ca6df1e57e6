/*
 * Checks that a popup wrapper reads and switches the active state of its game object and stays
 * usable after that object is destroyed. It also checks which end date a lasting creative reports
 * and that a null popup is refused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsOfferCreatives.h"
#include "packages/liveops/Network/Data/LastingCreativeModel.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::LiveOpsSdk::LastingCreative;
using SolVendar::LiveOpsSdk::LastingCreativeModel;
using SolVendar::LiveOpsSdk::LiveOpsPopupComponent;

struct ShownPopupTest : Engine::Testing::EngineTest {};

// The wrapper follows the shown copy's object, also once it is gone.
TEST_F(ShownPopupTest, ActiveIsTheShownCopysObject) {
    Engine::GameObject& object = Engine::GameObject::Create("Popup");
    ShownOfferPopup popup(Engine::Ref<LiveOpsPopupComponent>(&object.AddComponent<LiveOpsPopupComponent>()));
    EXPECT_TRUE(popup.IsActive());
    popup.SetActive(false);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(popup.IsActive());
    popup.SetActive(true);
    EXPECT_TRUE(object.ActiveSelf());

    Engine::GameObject::Destroy(&object);
    // The destroyed object is checked after an engine step; from then on the wrapper reports
    // inactive instead of touching it.
    driver.Step();
    EXPECT_FALSE(popup.IsActive());
    popup.SetActive(true); // nothing left to switch
    const Engine::DateTime end(2026, 6, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
    // The end time is kept by the wrapper itself, so it can be set and read without the object.
    popup.SetTimerTime(end);
    EXPECT_EQ(popup.TimerTime(), end);
}

TEST_F(ShownPopupTest, ALastingCreativeEndsAtItsValidTo) {
    LiveOpsOfferCreatives creatives;
    auto model = std::make_shared<LastingCreativeModel>();
    model->ValidTo = Engine::DateTime(2026, 6, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
    const LastingCreative withEnd(model);
    EXPECT_EQ(creatives.LoadLastingCreativeValidToDate(withEnd).Result(), *model->ValidTo);
    const LastingCreative withoutEnd(std::make_shared<LastingCreativeModel>());
    // A model without ValidTo gives the default date, not an error. Result() is read with no
    // waiting, so both loads must finish at once.
    EXPECT_EQ(creatives.LoadLastingCreativeValidToDate(withoutEnd).Result(), Engine::DateTime());
    EXPECT_THROW(creatives.ShowPopupAsync(nullptr).Result(), Engine::ArgumentNullError);
}

} // namespace
} // namespace Client::Runtime::Testing
