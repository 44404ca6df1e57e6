#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/LobbyHeader.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileChangesDispatcher.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/pushnotifications/Android/DummyRemotePushNotifications.h"
#include "packages/pushnotifications/PushNotifications/DummyTagManager.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"
#include "tests/game/Sources/Runtime/Activities/Shared/SceneWorldParts.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {

// The daily rewards over the real lobby at 10:00 UTC on 18 March 2026, as a player meets them:
// every lobby feature seen, 100 coins, the built-in ladder (a free 20 coins, then by video 50
// coins, a hammer and an hour of infinite lives), the long-lived "DailyRewardsDispatcher"
// loaded beside the activities as the start-up does, the scripted ad manager (its videos end
// after 300 ms) and the push service over a scripted permission (granted unless a test says
// otherwise).
struct DailyRewardsRunTest : EndToEndTest {
    static constexpr int Coins = 100;
    static constexpr int FreeCoins = 20;  // the built-in free item
    static constexpr int VideoCoins = 50; // the built-in first video item
    static constexpr int LadderItems = 4;

    std::shared_ptr<Engine::Testing::ScriptedAdManager> ads = Engine::Testing::ScriptedAdManager::Install();
    std::shared_ptr<ScriptedPushPermission> permission = std::make_shared<ScriptedPushPermission>();
    std::shared_ptr<SolVendar::PushNotifications::PushNotifications> push =
        std::make_shared<SolVendar::PushNotifications::PushNotifications>(
            permission, std::make_shared<SolVendar::PushNotifications::DummyRemotePushNotifications>(),
            std::make_shared<SolVendar::PushNotifications::DummyTagManager>(), SolVendar::SDK::PushNotificationsServices());
    std::size_t openedAt = 0; // log entries when the lobby was up

    DailyRewardsRunTest() {
        clock->SetUtcNow(Start());
        ads->DefaultScript.after = std::chrono::milliseconds(300);
        SolVendar::SDK::SetPushNotifications(push);
    }
    ~DailyRewardsRunTest() override {
        SolVendar::SDK::SetPushNotifications(nullptr);
        SolVendar::SDK::SetAds(nullptr);
    }

    static Engine::DateTime Start() { return Engine::DateTime(2026, 3, 18, 10, 0, 0, Engine::DateTimeKind::Utc); }
    DailyRewardsData& Data() { return *App<PlayerProfile>()->DailyRewards(); }

    // The lobby entered, with the dispatcher running unless `dispatcher` is false (LoadDispatcher
    // later); `record` sets the ladder's record first.
    void EnterLobbyWithRewards(const std::function<void(DailyRewardsData&)>& record = {}, bool dispatcher = true) {
        auto profile = App<PlayerProfile>();
        profile->SetOnBoardingTutorialPassCount(1);
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        profile->SetSoftCurrency(Coins);
        if (!profile->DailyRewards()) profile->SetDailyRewards(std::make_shared<DailyRewardsData>());
        if (record) record(Data());
        EnterLobby();
        if (HasFatalFailure()) return;
        if (dispatcher) LoadDispatcher();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntil([&] { return LobbyReleased(); }, 300));
        Frame();
        openedAt = log->Entries().size();
    }

    // The profile saved at the quit, as the bootstrap's dispatcher saves it.
    void KeepSavingTheProfile() {
        Scenes().Registry().Register("ProfileSaving", [](Engine::SceneBuildContext& context) {
            context.CreateGameObject("PlayerProfileChangesDispatcher").AddComponent<PlayerProfileChangesDispatcher>();
        });
        Scenes().LoadSceneAsync("ProfileSaving", Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return Loaded("ProfileSaving"); }, 10));
    }
    void LoadDispatcher() {
        Scenes().LoadSceneAsync(BootstrapScenes::DailyRewardsDispatcher, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::DailyRewardsDispatcher); }, 10));
    }

    // ---- the lobby's button ----
    Engine::GameObject* Button() { return InLobby(LobbyFeatureTutorials::ButtonName(DailyRewardsPopupScene::Name)); }
    // The texts drawn by `object` and everything below it, in drawing order.
    std::vector<std::string> TextsBelow(const Engine::GameObject& object) {
        const std::set<const Engine::GameObject*> below = Engine::Testing::PlayerEye::Subtree(object);
        std::vector<std::string> texts;
        for (const Engine::DrawCommand& c : eye.LastFrame().commands)
            if (c.kind == Engine::DrawCommand::Kind::Text && !c.text.empty() && Engine::Testing::PlayerEye::Visible(c) &&
                below.count(c.object))
                texts.push_back(c.text);
        return texts;
    }
    std::vector<std::string> ButtonTexts() { return Button() ? TextsBelow(*Button()) : std::vector<std::string>{}; }
    bool ButtonDraws(const std::string& text) {
        const std::vector<std::string> texts = ButtonTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // A countdown "hh:mm:ss" drawn on the button; empty when none is.
    std::string ButtonCountdown() {
        for (const std::string& text : ButtonTexts())
            if (text.size() == 8 && text[2] == ':' && text[5] == ':') return text;
        return {};
    }

    // The lobby header's coins and lives views.
    Engine::GameObject* LobbyCoins() {
        for (const auto& root : Scenes().GetSceneByName("Lobby").GetRootGameObjects())
            if (root->Name() == LobbyHeader::CanvasName)
                for (const auto& view : root->GetComponentsInChildren<SoftCurrencyView>(true)) return &view->GetGameObject();
        return nullptr;
    }
    Engine::GameObject* LobbyLives() { return InLobby(LobbyHeader::LivesButtonName); }

    // A drawn "hh:mm:ss" in seconds; -1 for another text.
    static int SecondsOf(const std::string& text) {
        if (text.size() != 8 || text[2] != ':' || text[5] != ':') return -1;
        return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 + std::stoi(text.substr(6, 2));
    }
    // Whether `text` counts down to `end` (the whole seconds left now, or one more drawn a
    // frame ago).
    ::testing::AssertionResult CountsTo(const std::string& text, Engine::DateTime end) {
        const int left = static_cast<int>((end - clock->UtcNow()).TotalSeconds());
        const int drawn = SecondsOf(text);
        if (drawn == left || drawn == left + 1) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "'" << text << "' drawn, " << left << " s left";
    }

    // ---- the popup ----
    Engine::GameObject* InPopup(const std::string& name) {
        if (!Loaded(DailyRewardsPopupScene::Name)) return nullptr;
        for (const auto& root : Scenes().GetSceneByName(DailyRewardsPopupScene::Name).GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
    // The item view `index` (list order) or one of its objects.
    Engine::GameObject* Item(int index, const std::string& part = {}) {
        Engine::GameObject* item = InPopup(std::string(DailyRewardsPopupScene::ItemObject) + std::to_string(index));
        if (!item || part.empty()) return item;
        return FindIn(item->GetTransform(), part);
    }
    bool Drawn(Engine::GameObject* object) { return object && eye.DrawnArea(*object).has_value(); }
    // The popup is up as a player sees it: its list is drawn (the first video item's amount).
    bool PopupUsable() {
        return Loaded(DailyRewardsPopupScene::Name) && Drawn(Item(1)) && Drawn(InPopup(DailyRewardsPopupScene::CloseButtonObject));
    }
    // The button tapped where drawn, until the popup is usable.
    void OpenPopup() {
        Engine::GameObject* button = Button();
        ASSERT_NE(button, nullptr) << "the lobby has no daily-rewards button";
        ASSERT_TRUE(eye.TapObject(*button));
        ASSERT_TRUE(RunUntil([&] { return PopupUsable(); }, 300)) << "the popup never came up:" << eye.TextsDrawn();
        Frame();
    }
    // Its close tapped where drawn, until the popup is gone.
    ::testing::AssertionResult ClosePopup() {
        Engine::GameObject* close = InPopup(DailyRewardsPopupScene::CloseButtonObject);
        if (!close) return ::testing::AssertionFailure() << "the popup has no close button";
        ::testing::AssertionResult tapped = eye.TapObject(*close);
        if (!tapped) return tapped;
        if (!RunUntil([&] { return !Loaded(DailyRewardsPopupScene::Name); }, 60))
            return ::testing::AssertionFailure() << "the popup stayed after its close";
        Frame(); // the lobby drawn without it
        return ::testing::AssertionSuccess();
    }
    // A part of an item tapped where drawn.
    ::testing::AssertionResult TapItem(int index, const std::string& part) {
        Engine::GameObject* object = Item(index, part);
        if (!object) return ::testing::AssertionFailure() << "item " << index << " has no " << part;
        return eye.TapObject(*object);
    }

    // ---- what was reported and logged ----
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        const auto& entries = log->Entries();
        for (std::size_t i = openedAt; i < entries.size(); ++i)
            if (entries[i].level == Engine::LogLevel::Error) lines.push_back(entries[i].message);
        return lines;
    }
    // The platform events named `name` with a payload entry `key`: that entry's text per event
    // ("" when the event has none).
    std::vector<std::string> PayloadOf(const std::string& name, const std::string& key) {
        std::vector<std::string> found;
        for (const auto& event : analytics.outlets->platform) {
            if (event.name != name) continue;
            std::string text;
            if (event.payload)
                for (const auto& [k, value] : *event.payload)
                    if (k == key) text = Analytics::SendGenericAnalyticsEventCommand::TextOf(value);
            found.push_back(text);
        }
        return found;
    }
    // The trace's lines that hold `text`, in order.
    std::vector<std::string> LinesWith(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& line : analytics.Lines())
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }
};

} // namespace Client::Runtime::Testing
