/*
 * Gathers the state of the shop, profile, creatives and game mode into one store-open record and
 * passes it to the generic sender. Everything runs inside a single try block, so an exception from
 * any step ends in the log and does not reach the caller. A null shop is raised as such an error,
 * while null creatives or a null game mode only change the record.
 */
#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"

#include <exception>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

namespace Client::Runtime::Analytics {

using ::SolVendar::Analytics::PayloadValue;

namespace {
void Join(std::string& into, const std::string& item) {
    if (!into.empty()) into.append(",");
    into.append(item);
}
} // namespace

void SendShopOpenAnalyticsEventCommand::Execute(EventData data) {
    try {
        // Thrown explicitly because dereferencing a null pointer is undefined behaviour, which the
        // catch below could not turn into a log entry.
        if (!m_shop) throw Engine::NullReferenceError("no shop");
        std::string productIds;
        // The flag lives outside both loops so that commas also fall between sections: {a, b} and
        // {c} give "a,b,c".
        bool first = true;
        for (const auto& section : m_shop->SectionProductIds())
            for (const auto& id : section) {
                if (!first) productIds.append(",");
                first = false;
                productIds.append(id);
            }
        auto payload = MakeAnalyticsPayload({{"source", PayloadValue(data.Source)},
                                             {"level", PayloadValue(EventBuilder::LevelNumber(*m_profile))},
                                             {"balance", PayloadValue(m_profile->SoftCurrency())},
                                             {"config_ref", PayloadValue(m_shop->ConfigRef())},
                                             {"catalog_id", PayloadValue(m_shop->CatalogId())},
                                             {"page", PayloadValue("1")}});
        // With no creatives the key is left out altogether, not sent as an empty text.
        if (m_creatives) {
            const auto ids = m_creatives->CreativeIds();
            if (!ids.empty()) {
                std::string joined;
                for (const auto& id : ids) Join(joined, id);
                payload->Set("ccv_id", PayloadValue(joined));
            }
        }
        const GameMode mode = m_gameMode ? m_gameMode->Value() : GameMode::Journey;
        m_sender->Execute(EventBuilder::Record(Events::StoreOpen, "product_id", productIds, GameModeName(mode), Screens::Shop,
                                               std::move(payload)));
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "[Analytics] Store_Open");
    }
}

} // namespace Client::Runtime::Analytics
