/*
 * Stands in for a live-ops client by playing back prepared answers. A call is first recorded in
 * Calls; the asynchronous ones then return a task that ends after a delay, fails with a given
 * error or never ends, as their Answer says. FetchCatalog and LoadShopAsync share one answer, one
 * shop and the slot m_shop. Set the answers before making a call, because the running task works
 * on its own copy.
 */
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"

#include "engine/Tasks/Delay.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace SolVendar::LiveOpsSdk {

namespace {

// Ends as scripted (an answer that never comes is not made here).
Engine::Task<> Answered(ScriptedLiveOps::Answer answer) {
    // The delay comes before the error, so a scripted failure also arrives late. With a delay of
    // zero or less there is no wait.
    if (answer.after.count() > 0) co_await Engine::Delay(answer.after);
    if (answer.error) std::rethrow_exception(answer.error);
}

// Nothing here completes the source, so the task stays pending. The list keeps the source alive,
// and shared_ptr<void> lets sources of different result types share that list.
template <typename T>
Engine::Task<T> Never(std::vector<std::shared_ptr<void>>& held) {
    auto source = std::make_shared<Engine::TaskCompletionSource<T>>();
    held.push_back(source);
    return source->Task();
}

Engine::Task<std::shared_ptr<const EventsCurrentResponse>> EventsAfter(ScriptedLiveOps::Answer answer,
                                                                      std::shared_ptr<const EventsCurrentResponse> events) {
    co_await Answered(answer);
    co_return events;
}

Engine::Task<> ShopAfter(ScriptedLiveOps::Answer answer, std::shared_ptr<const Shop> shop,
                         std::shared_ptr<std::shared_ptr<const Shop>> target) {
    // The slot is written only after the answer succeeds, so a failure keeps the previous shop.
    // Sharing ownership of the slot keeps it valid while the task runs.
    co_await Answered(answer);
    *target = std::move(shop);
}

Engine::Task<ShopResult> ShopResultAfter(ScriptedLiveOps::Answer answer, std::shared_ptr<const Shop> shop,
                                         std::shared_ptr<std::shared_ptr<const Shop>> target) {
    // The target is copied, not moved, because the next line still reads it.
    co_await ShopAfter(std::move(answer), std::move(shop), target);
    co_return ShopResult{*target, true};
}

Engine::Task<std::vector<std::shared_ptr<Creative>>> PiggyBankAfter(ScriptedLiveOps::Answer answer,
                                                                    std::vector<std::shared_ptr<Creative>> creatives) {
    co_await Answered(answer);
    co_return creatives;
}

} // namespace

Engine::Task<> ScriptedLiveOps::Init(const std::string& installId) {
    // Recorded before the answer is chosen, so a call that fails or never ends is listed too.
    Calls.push_back({"Init", installId, {}});
    if (InitAnswer.never) return Never<void>(m_unanswered);
    return Answered(InitAnswer);
}

Engine::Task<std::shared_ptr<const EventsCurrentResponse>> ScriptedLiveOps::LoadEvents() {
    Calls.push_back({"LoadEvents", {}, {}});
    if (EventsAnswer.never) return Never<std::shared_ptr<const EventsCurrentResponse>>(m_unanswered);
    return EventsAfter(EventsAnswer, Events);
}

void ScriptedLiveOps::SetAttribute(const std::string& key, const Engine::Json& value) {
    Calls.push_back({"SetAttribute", key, value});
}

std::optional<TriggerRequest> ScriptedLiveOps::Trigger(const std::string& name, const TriggerArguments& arguments) {
    // Stays null when there are no arguments or the set is empty; the first argument turns it into
    // an object.
    Engine::Json value;
    if (arguments)
        for (const auto& [argument, argumentValue] : *arguments) value[argument] = argumentValue;
    Calls.push_back({"Trigger", name, value});
    TriggerRequest request;
    // Completed before it is returned, so the caller never holds a pending request.
    request.Complete(true);
    return request;
}

Engine::Task<> ScriptedLiveOps::FetchCatalog() {
    Calls.push_back({"FetchCatalog", {}, {}});
    if (CatalogAnswer.never) return Never<void>(m_unanswered);
    return ShopAfter(CatalogAnswer, CatalogShop, m_shop);
}

Engine::Task<ShopResult> ScriptedLiveOps::LoadShopAsync() {
    Calls.push_back({"LoadShopAsync", {}, {}});
    if (CatalogAnswer.never) return Never<ShopResult>(m_unanswered);
    return ShopResultAfter(CatalogAnswer, CatalogShop, m_shop);
}

Engine::Task<std::vector<std::shared_ptr<Creative>>> ScriptedLiveOps::LoadPiggyBankCreativesAsync() {
    Calls.push_back({"LoadPiggyBankCreativesAsync", {}, {}});
    if (PiggyBankAnswer.never) return Never<std::vector<std::shared_ptr<Creative>>>(m_unanswered);
    return PiggyBankAfter(PiggyBankAnswer, PiggyBankCreatives);
}

// Names come in call order with repeats kept, which lets a sequence be compared without its
// arguments.
std::vector<std::string> ScriptedLiveOps::CallNames() const {
    std::vector<std::string> names;
    for (const Call& call : Calls) names.push_back(call.name);
    return names;
}

} // namespace SolVendar::LiveOpsSdk
