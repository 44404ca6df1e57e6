#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "packages/liveops/LiveOps/LiveOps.h"

namespace SolVendar::LiveOpsSdk {

// The client for tests: every answer is scripted and every call recorded.
// - An answer comes after `after` on the engine's clock (Delay; zero: at once), never when
//   `never` is set, or faults with `error` instead.
class ScriptedLiveOps final : public LiveOps {
public:
    struct Answer {
        std::chrono::milliseconds after{0};
        bool never = false;
        std::exception_ptr error;
    };
    struct Call {
        std::string name; // "Init", "LoadEvents", "SetAttribute", "Trigger", "FetchCatalog", "LoadShopAsync",
                          // "LoadPiggyBankCreativesAsync"
        std::string key;  // the install id, the attribute key or the trigger name
        Engine::Json value;
    };

    Answer InitAnswer;
    Answer EventsAnswer;
    std::shared_ptr<const EventsCurrentResponse> Events = std::make_shared<EventsCurrentResponse>();
    Answer CatalogAnswer;
    std::shared_ptr<const Shop> CatalogShop = std::make_shared<Shop>();
    std::vector<std::shared_ptr<Creative>> HeldCreatives;
    Answer PiggyBankAnswer;
    std::vector<std::shared_ptr<Creative>> PiggyBankCreatives; // the answer of each piggy-bank load
    std::vector<Call> Calls;

    Engine::Task<> Init(const std::string& installId) override;
    Engine::Task<std::shared_ptr<const EventsCurrentResponse>> LoadEvents() override;
    void SetAttribute(const std::string& key, const Engine::Json& value) override;
    // Delivered at once.
    std::optional<TriggerRequest> Trigger(const std::string& name, const TriggerArguments& arguments = std::nullopt) override;
    std::vector<std::shared_ptr<Creative>> Creatives() const override { return HeldCreatives; }
    Engine::Task<> FetchCatalog() override;
    // As FetchCatalog; successful unless the answer faults.
    Engine::Task<ShopResult> LoadShopAsync() override;
    // PiggyBankCreatives as they are at the call.
    Engine::Task<std::vector<std::shared_ptr<Creative>>> LoadPiggyBankCreativesAsync() override;
    std::shared_ptr<const Shop> CurrentShop() const override { return *m_shop; }
    std::shared_ptr<ILastingCreativeLoader> HeldLastingCreativeLoader;
    std::shared_ptr<ILastingCreativeLoader> LastingCreativeLoader() const override { return HeldLastingCreativeLoader; }

    std::vector<std::string> CallNames() const;

    // The last user id and debug-log switch set (kept apart from Calls).
    std::optional<std::string> UserId;
    std::optional<bool> DebugLogsEnabled;
    void SetUserId(const std::string& userId) override { UserId = userId; }
    void SetDebugLogsEnabled(bool enabled) override { DebugLogsEnabled = enabled; }

private:
    std::shared_ptr<std::shared_ptr<const Shop>> m_shop = std::make_shared<std::shared_ptr<const Shop>>();
    std::vector<std::shared_ptr<void>> m_unanswered; // the sources of answers that never come
};

} // namespace SolVendar::LiveOpsSdk
