/*
 * Wires up the mediators and routes creative models to their processors by comparing the sender's
 * address with those recorded at construction. Each Create checks its receivers, builds the
 * mediator around their SenderOf addresses and then hands the mediator to them; from then on a
 * receiver's Notify call leads through the comparison to Start. A mediator keeps its processors
 * alive but not its receivers, which it knows only as addresses that are never dereferenced.
 */
#include "packages/liveops/Mediators/CreativeModelReceivedMediator.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// A null processor is accepted and simply drops the model. The download's task is not awaited, so
// Notify returns without its result.
void Start(const std::shared_ptr<ICreativeProcessor>& processor, std::shared_ptr<CreativeModel> model) {
    if (processor) processor->DownloadCreativeModelAsync(std::move(model)).Forget();
}

template <typename Receiver>
void Require(const std::shared_ptr<Receiver>& receiver) {
    if (!receiver) throw Engine::ArgumentNullError("A mediator needs its receivers.");
}

} // namespace

std::shared_ptr<CreativeModelReceivedMediator> CreativeModelReceivedMediator::Create(
    std::shared_ptr<ICreativeProcessor> creativeProcessor,
    std::shared_ptr<ICreativeProcessor> piggyBankCreativeProcessor,
    const std::shared_ptr<ICreativeReceiver>& creativesRequestHandler,
    const std::shared_ptr<ICreativeReceiver>& piggyBankCreativesRequestHandler) {
    // Both checks come before any registration, so a null second receiver cannot leave the first
    // one holding a mediator.
    Require(creativesRequestHandler);
    Require(piggyBankCreativesRequestHandler);
    // SenderOf yields the address of the whole object, so a receiver must pass the same form to
    // Notify; a base subobject's address could differ, and the model would be ignored.
    auto mediator = std::make_shared<CreativeModelReceivedMediator>(
        std::move(creativeProcessor), std::move(piggyBankCreativeProcessor), SenderOf(creativesRequestHandler.get()),
        SenderOf(piggyBankCreativesRequestHandler.get()));
    creativesRequestHandler->SetCreativeModelReceivedMediator(mediator);
    piggyBankCreativesRequestHandler->SetCreativeModelReceivedMediator(mediator);
    return mediator;
}

CreativeModelReceivedMediator::CreativeModelReceivedMediator(std::shared_ptr<ICreativeProcessor> creativeProcessor,
                                                             std::shared_ptr<ICreativeProcessor> piggyBankCreativeProcessor,
                                                             const void* creativesRequestHandler,
                                                             const void* piggyBankCreativesRequestHandler)
    : m_creativeProcessor(std::move(creativeProcessor)), m_piggyBankCreativeProcessor(std::move(piggyBankCreativeProcessor)),
      m_creativesRequestHandler(creativesRequestHandler), m_piggyBankCreativesRequestHandler(piggyBankCreativesRequestHandler) {}

void CreativeModelReceivedMediator::Notify(const void* sender, std::shared_ptr<CreativeModel> model) {
    if (sender == m_creativesRequestHandler) {
        // Raised before the move below, which empties this pointer, and raised even when there is
        // no processor. If one object serves as both receivers, this branch takes all its models.
        CreativeModelReceived.Invoke(*this, model);
        Start(m_creativeProcessor, std::move(model));
    } else if (sender == m_piggyBankCreativesRequestHandler) {
        Start(m_piggyBankCreativeProcessor, std::move(model));
    }
}

std::shared_ptr<CreativeModelReceivedProcessorMediator> CreativeModelReceivedProcessorMediator::Create(
    std::shared_ptr<ICreativeProcessor> creativeProcessor, const std::shared_ptr<ICreativeReceiver>& creativeReceiver) {
    Require(creativeReceiver);
    auto mediator = std::make_shared<CreativeModelReceivedProcessorMediator>(std::move(creativeProcessor), SenderOf(creativeReceiver.get()));
    creativeReceiver->SetCreativeModelReceivedMediator(mediator);
    return mediator;
}

CreativeModelReceivedProcessorMediator::CreativeModelReceivedProcessorMediator(
    std::shared_ptr<ICreativeProcessor> creativeProcessor, const void* creativeReceiver)
    : m_creativeProcessor(std::move(creativeProcessor)), m_creativeReceiver(creativeReceiver) {}

void CreativeModelReceivedProcessorMediator::Notify(const void* sender, std::shared_ptr<CreativeModel> model) {
    if (sender == m_creativeReceiver) Start(m_creativeProcessor, std::move(model));
}

std::shared_ptr<EventsCurrentReceivedMediator> EventsCurrentReceivedMediator::Create(
    const std::shared_ptr<IEventsCurrentReceiver>& eventsCurrentReceiver) {
    Require(eventsCurrentReceiver);
    // No processor is involved here: the mediator only stores the response for later reading.
    auto mediator = std::make_shared<EventsCurrentReceivedMediator>(SenderOf(eventsCurrentReceiver.get()));
    eventsCurrentReceiver->SetEventsCurrentReceivedMediator(mediator);
    return mediator;
}

} // namespace SolVendar::LiveOpsSdk
