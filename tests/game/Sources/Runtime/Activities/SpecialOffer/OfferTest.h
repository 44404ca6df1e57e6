/*
 * Sets up the application context that offer tests share: doubles are created as members, then
 * bound into the runtime's container by the constructor. A test keeps the same shared pointers the
 * code under test resolves, so it can change an answer or read a recorded result at any point.
 * Arrive feeds creatives in through the client's event, while Triggers and screensShown read back
 * what went out.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/RecordingOfferCreatives.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/Store/ScriptedStore.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"

namespace Client::Runtime::Testing {

using namespace std::chrono_literals;
using SolVendar::LiveOpsSdk::Creative;

// Answers at once with `Connected`; counts the checks.
class ScriptedConnectionCheck final : public ICheckInternetConnectionCommand {
public:
    bool Connected = true;
    int Checks = 0;
    // The token is unnamed and ignored, so even a cancelled caller gets the current value of
    // Connected. The count rises before the answer is given.
    Engine::Task<bool> Execute(Engine::CancellationToken) override {
        ++Checks;
        co_return Connected;
    }
};

// The application context of the offers: the scripted client, its store, the connectivity
// check, the states, an analytics sender that records the screens shown, the recording
// creatives and a profile.
struct OfferTest : Engine::Testing::EngineTest {
    Engine::MemorySettingsStore storeSettings;
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> client = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    // Built from client, which must therefore be declared earlier. Rewards are dropped by the
    // empty callback.
    std::shared_ptr<LiveOpsInApps> store = std::make_shared<LiveOpsInApps>(
        client, std::make_shared<ScriptedStore>(), [](const SolVendar::Rewards::UserReward&) {}, &storeSettings);
    std::shared_ptr<ScriptedConnectionCheck> connection = std::make_shared<ScriptedConnectionCheck>();
    std::shared_ptr<SpecialOfferReceivedState> received = std::make_shared<SpecialOfferReceivedState>();
    std::shared_ptr<AdBreakSceneLoadingBlocked> adBreakBlocked = std::make_shared<AdBreakSceneLoadingBlocked>();
    std::shared_ptr<ShopActiveState> shopActive = std::make_shared<ShopActiveState>();
    std::shared_ptr<RecordingOfferCreatives> creatives = std::make_shared<RecordingOfferCreatives>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::vector<std::string> screensShown; // "<game type>/<screen>/<source>"

    OfferTest() {
        Engine::DiContainer& app = runtime.ApplicationContext();
        // Bound under the base type that the game code asks for; the cast shares ownership with
        // client, so both name one object. The connection check and the creatives are likewise
        // bound under their interfaces.
        app.Bind<SolVendar::LiveOpsSdk::LiveOps>().FromInstance(std::static_pointer_cast<SolVendar::LiveOpsSdk::LiveOps>(client));
        app.BindInstance(store);
        app.Bind<ICheckInternetConnectionCommand>().FromInstance(connection);
        app.BindInstance(received);
        app.BindInstance(adBreakBlocked);
        app.BindInstance(shopActive);
        app.Bind<IOfferCreatives>().FromInstance(creatives);
        app.BindInstance(profile);
        Analytics::AnalyticsOutlets outlets;
        // Every logged event is recorded, whatever its name, so an empty screensShown means that
        // no event was logged at all. The stored text starts with the event name, as in
        // "Screen_Shown:Journey/Special_Offer/Lobby".
        outlets.LogEvent = [this](const std::string& name, const auto&, const auto&, const auto& gameType, const auto& screen,
                                  std::shared_ptr<SolVendar::Analytics::ObjectPayload> payload) {
            // A missing payload and a payload without "source" both give an empty source, and
            // absent optionals are written as empty text, so the separators stay in place.
            const SolVendar::Analytics::PayloadValue* value = payload ? payload->Find("source") : nullptr;
            const std::string source = value ? Analytics::SendGenericAnalyticsEventCommand::TextOf(*value) : "";
            std::string text = name;
            text.append(":").append(gameType.value_or("")).append("/").append(screen.value_or("")).append("/").append(source);
            screensShown.push_back(std::move(text));
        };
        // Attribution events are accepted and dropped.
        outlets.SendAttributionEvent = [](const std::string&, const auto&) {};
        app.BindInstance(std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets));
    }

    // The qualified name is needed: inside this member a plain NewCreative would find the member
    // itself.
    std::shared_ptr<Creative> NewCreative(std::int64_t id) { return SolVendar::LiveOpsSdk::Testing::NewCreative(id); }
    // Raises the event as the client would, with the client as sender; with no handler connected
    // the creative simply goes unnoticed.
    void Arrive(const std::shared_ptr<Creative>& creative) { client->CreativeReceived.Invoke(*client, creative); }
    int Triggers(const std::string& name) const {
        int count = 0;
        // Adds the comparison as 0 or 1, so a call counts when it is a Trigger with exactly this
        // key.
        for (const auto& call : client->Calls) count += call.name == "Trigger" && call.key == name;
        return count;
    }
};

} // namespace Client::Runtime::Testing
