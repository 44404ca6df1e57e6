#pragma once

#include <memory>

#include "packages/liveops/Mediators/Receivers.h"
#include "packages/liveops/RequestHandling/PiggyBank/PiggyBankModelCompilers.h"

namespace SolVendar::LiveOpsSdk {

// A complete piggy bank: compiled, then its icon and then its popup to the mediator.
// Setting the mediator also makes the compiler; before that nothing is distributed.
class PiggyBankCreativeModelsDistributor final : public ICreativeReceiver {
public:
    void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> mediator) override;
    void Distribute(PiggyBankModel piggyBankModel);

private:
    std::shared_ptr<IMediator<CreativeModel>> m_mediator;
    std::shared_ptr<IPiggyBankModelCompiler> m_piggyBankModelCompiler;
};

} // namespace SolVendar::LiveOpsSdk
