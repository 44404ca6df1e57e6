/*
 * Puts a processor on an inactive icon, fills its fields by hand and then activates the icon, so
 * that tests can drive the popup from opening to purchase. An opening goes from the processor to
 * the creative, whose recording file answers with the template's popup, and the helpers search the
 * copy that is then shown. Two subscriptions record the creative's closings and the successful
 * sales. Asynchronous work moves on as a test steps the inherited driver. Open must come before
 * Shown, and a catalogue fetch before BuyElsewhere.
 */
#pragma once

#include <chrono>
#include <memory>

#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "packages/liveops/Trigger/ITime.h"
#include "tests/game/Sources/Runtime/Activities/PiggyBank/PiggyPopupTest.h"

namespace Client::Runtime::Testing {

// The lobby's piggy icon with its processor wired as the icon loader wires it, over a popup
// creative (id 77) whose file holds the piggy popup template (120 of 200 coins, break from 50).
struct PiggyProcessorTest : PiggyPopupTest {
    PiggyProcessorTest() {
        file->Template = Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>(popupTemplate.popup);
        SolVendar::LiveOpsSdk::Creative::Services services;
        services.logger = logger;
        services.layoutInteractivity = std::make_shared<NoInteractivity>();
        services.time = std::make_shared<SolVendar::LiveOpsSdk::LiveOpsTime>();
        creative = SolVendar::LiveOpsSdk::Testing::NewCreative(SolVendar::LiveOpsSdk::Testing::FixtureModel(77, "PiggyPopup"), file, services);
        closedWatch = creative->Closed.Connect([this](SolVendar::LiveOpsSdk::Creative&) { ++creativeClosed; });
        successWatch = inApps->SuccessfulPurchase.Connect([this](const StoreProduct& product, const auto&) { sold.push_back(product.Id); });

        icon = &Engine::GameObject::Create("PiggyIcon");
        // Inactive while the fields are filled, so that activation at the end finds the processor
        // fully wired.
        icon->SetActive(false);
        processor = &icon->AddComponent<PiggyBankProcessor>();
        processor->m_button = Engine::Ref<Engine::Button>(&icon->AddComponent<Engine::Button>());
        processor->m_liveOps = liveOps;
        processor->m_inApps = inApps;
        processor->m_loadingPanel = Engine::Ref<Engine::GameObject>(&loadingPanel);
        processor->m_inputBlocker = Engine::Ref<Engine::GameObject>(&inputBlocker);
        processor->m_connectionLost = connectionLost;
        processor->m_checkInternetConnection = connection;
        processor->m_screenInteraction = interaction;
        processor->m_analytics = sender;
        processor->m_adBreakBlocked = adBreakBlocked;
        processor->m_piggyBankActive = piggyActive;
        processor->m_container = &runtime.ApplicationContext();
        processor->m_creative = creative;
        // No coin-fly effects are set yet, so a test that adds some has to call this again.
        processor->ApplyAnimationTargets();
        icon->SetActive(true);
        // Both start hidden, so finding them active later means that an opening turned them on.
        loadingPanel.SetActive(false);
        inputBlocker.SetActive(false);
    }

    // Opens the popup and lets the creative show it.
    void Open() {
        processor->ShowPiggyPopup().Forget();
        driver.Step(3);
        ASSERT_TRUE(processor->Popup()) << "the popup is shown";
    }
    // Also finds parts of a popup that was closed again, as the break tests need when they read
    // the buy button after a failure. A missing part throws, because ASSERT macros cannot be used
    // in a function that returns a value.
    template <typename T>
    T& Shown() {
        Engine::Ref<T> part = processor->Popup()->GetGameObject().template GetComponentInChildren<T>(true);
        if (!part) throw std::runtime_error("the shown popup lacks a part");
        return *part;
    }
    // The shop's fetch, as any purchase elsewhere has one before it.
    void FetchCatalogue() {
        inApps->FetchCatalog().Forget();
        driver.Step(2);
        ASSERT_TRUE(inApps->ShopResult().Shop);
    }
    // Goes straight to the in-app service, past the popup and its purchase command. It does not
    // wait for the outcome, so the caller steps the driver.
    void BuyElsewhere(const ShopItem& item) {
        inApps->MakePurchase(ShopItemExtensions::ToProduct(item), item.CurrentPrice().StoreProductId, "", "");
    }

    PiggyPopupTemplate popupTemplate{piggyItem, 120, 200, 50};
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile> file =
        std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile>();
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLogger> logger =
        std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLogger>();
    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative;
    // A count and not a flag, so that closing twice would fail a test that expects 1.
    int creativeClosed = 0;
    Engine::Connection closedWatch;
    Engine::Connection successWatch;
    std::vector<std::string> sold; // the store ids of every success, in order
    Engine::GameObject& loadingPanel = Engine::GameObject::Create("LoadingPanel");
    Engine::GameObject& inputBlocker = Engine::GameObject::Create("InputBlocker");
    Engine::GameObject* icon = nullptr;
    PiggyBankProcessor* processor = nullptr;
};

} // namespace Client::Runtime::Testing
