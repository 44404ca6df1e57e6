/*
 * Checks a piggy bank, completes its two creatives through the compiler and announces them one
 * after the other.
 */
#include "packages/liveops/RequestHandling/PiggyBank/PiggyBankCreativeModelsDistributor.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

void PiggyBankCreativeModelsDistributor::SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> mediator) {
    m_mediator = std::move(mediator);
    // Made together with the mediator, so the mediator check in Distribute also covers the
    // compiler.
    m_piggyBankModelCompiler = std::make_shared<LiveOpsPiggyBankModelCompiler>();
}

void PiggyBankCreativeModelsDistributor::Distribute(PiggyBankModel piggyBankModel) {
    if (!m_mediator) throw Engine::InvalidOperationError("The piggy-bank distributor has no mediator yet.");
    // Both parts are checked before the first notification, so an icon is not announced without
    // its popup.
    if (!piggyBankModel.PiggyIconCreativeModel || !piggyBankModel.PiggyCreativeModel)
        throw Engine::ArgumentError("A piggy bank needs its icon and its popup.");
    m_piggyBankModelCompiler->CompilePiggyBankModel(piggyBankModel);
    // The creatives are moved out of the by-value model, so compiling has to come first.
    m_mediator->Notify(SenderOf(this), std::make_shared<CreativeModel>(std::move(*piggyBankModel.PiggyIconCreativeModel)));
    m_mediator->Notify(SenderOf(this), std::make_shared<CreativeModel>(std::move(*piggyBankModel.PiggyCreativeModel)));
}

} // namespace SolVendar::LiveOpsSdk
