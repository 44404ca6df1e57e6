/*
 * Checks how mediators route by sender and how the service locator keys its entries. Creating a
 * mediator hands it to its receivers, and Notify then compares the sender's address with those
 * receivers to choose a processor or drop the call. Processors and the signal handler write into
 * one shared trace, so a single comparison proves both the routing and the order. The locator
 * tests need no mediator and cover missing, replaced and null entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Mediators/CreativeModelReceivedMediator.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// Stands in for either kind of receiver and keeps the mediator it is handed, which lets a test
// confirm that Create did the hand-over.
struct Receiver final : ICreativeReceiver, IEventsCurrentReceiver {
    void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> m) override { creatives = std::move(m); }
    void SetEventsCurrentReceivedMediator(std::shared_ptr<IMediator<EventsCurrentResponse>> m) override { events = std::move(m); }
    std::shared_ptr<IMediator<CreativeModel>> creatives;
    std::shared_ptr<IMediator<EventsCurrentResponse>> events;
};

std::shared_ptr<CreativeModel> Named(std::string name) {
    auto model = std::make_shared<CreativeModel>();
    model->InternalName = std::move(name);
    return model;
}

// Several processors append to the same vector, which gives one order across all of them. It is
// held by reference and so must outlive them.
struct Processor final : ICreativeProcessor {
    Processor(std::string name, std::vector<std::string>& trace) : name(std::move(name)), trace(trace) {}
    Engine::Task<> DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model) override {
        trace.push_back(name + " " + model->InternalName);
        // An already completed task leaves nothing pending, so the trace can be read right after
        // Notify without running frames.
        return Engine::Task<>::CompletedTask();
    }
    std::string name;
    std::vector<std::string>& trace;
};

TEST(Mediators, RouteEachSenderToItsProcessorAndIgnoreOthers) {
    std::vector<std::string> trace;
    auto campaigns = std::make_shared<Receiver>();
    auto piggyBank = std::make_shared<Receiver>();
    auto lasting = std::make_shared<Receiver>();
    Receiver stranger;
    const auto mediator = CreativeModelReceivedMediator::Create(std::make_shared<Processor>("main", trace),
                                                                std::make_shared<Processor>("piggy", trace), campaigns, piggyBank);
    const auto processorMediator = CreativeModelReceivedProcessorMediator::Create(std::make_shared<Processor>("lasting", trace), lasting);
    EXPECT_EQ(campaigns->creatives, mediator);
    EXPECT_EQ(piggyBank->creatives, mediator);
    EXPECT_EQ(lasting->creatives, processorMediator);
    auto connection = mediator->CreativeModelReceived.Connect(
        [&](CreativeModelReceivedMediator& sender, const std::shared_ptr<CreativeModel>& model) {
            EXPECT_EQ(&sender, mediator.get());
            trace.push_back("received " + model->InternalName);
        });

    // A campaign model raises the signal first and reaches its processor second. The piggy-bank
    // model below goes to its processor without raising the signal.
    mediator->Notify(campaigns.get(), Named("offer"));
    mediator->Notify(piggyBank.get(), Named("pig"));
    mediator->Notify(&stranger, Named("nobody"));
    // The lasting receiver belongs to the other mediator, so here it counts as a stranger and the
    // model is dropped.
    mediator->Notify(lasting.get(), Named("wrong"));
    processorMediator->Notify(lasting.get(), Named("icon"));
    processorMediator->Notify(campaigns.get(), Named("wrong"));
    EXPECT_EQ(trace, (std::vector<std::string>{"received offer", "main offer", "piggy pig", "lasting icon"}));
}

TEST(Mediators, TheEventsMediatorKeepsItsReceiversLastResponseANullOneToo) {
    auto events = std::make_shared<Receiver>();
    Receiver stranger;
    const auto mediator = EventsCurrentReceivedMediator::Create(events);
    EXPECT_EQ(events->events, mediator);
    EXPECT_EQ(mediator->EventsCurrentResponse(), nullptr);
    auto response = std::make_shared<EventsCurrentResponse>();
    mediator->Notify(events.get(), response);
    // A null from a stranger must not wipe the stored response, whereas the same null from the
    // receiver itself, further down, does replace it.
    mediator->Notify(&stranger, nullptr);
    EXPECT_EQ(mediator->EventsCurrentResponse(), response);
    mediator->Notify(events.get(), nullptr);
    EXPECT_EQ(mediator->EventsCurrentResponse(), nullptr);
}

struct Base {
    virtual ~Base() = default;
};
struct Derived final : Base {};

TEST(ServiceLocatorEntries, AreKeyedByTheExactType) {
    ServiceLocator locator;
    EXPECT_THROW((void)locator.GetService<Base>(), Engine::KeyNotFoundError);
    auto first = std::make_shared<Derived>();
    auto second = std::make_shared<Derived>();
    locator.RegisterService<Derived>(first);
    // A second registration under the same key replaces the first without an error.
    locator.RegisterService<Derived>(second);
    EXPECT_EQ(locator.GetService<Derived>(), second);
    EXPECT_THROW((void)locator.GetService<Base>(), Engine::KeyNotFoundError); // only the key finds it
    locator.RegisterService<Base>(first);
    EXPECT_EQ(locator.GetService<Base>(), first);
    // A null entry still counts as registered: the lookup returns null, while a key that was never
    // registered throws.
    locator.RegisterService<Base>(nullptr);
    EXPECT_EQ(locator.GetService<Base>(), nullptr);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk
