#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/Network/Data/Responses.h"

namespace SolVendar::LiveOpsSdk {

// Prepares a piggy bank's two creatives before they are shown.
class IPiggyBankModelCompiler {
public:
    virtual ~IPiggyBankModelCompiler() = default;
    virtual void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) = 0;
};

// Its compilers in order.
class CompositePiggyBankModelCompiler : public IPiggyBankModelCompiler {
public:
    explicit CompositePiggyBankModelCompiler(std::vector<std::shared_ptr<IPiggyBankModelCompiler>> compilers);
    void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) override;

private:
    std::vector<std::shared_ptr<IPiggyBankModelCompiler>> m_compilers;
};

// The icon's and the popup's "id" become the piggy bank's.
class IdPiggyBankModelCompiler final : public IPiggyBankModelCompiler {
public:
    void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) override;
};

// The icon's and the popup's "config_ref" become the piggy bank's.
class ConfigRefPiggyBankModelCompiler final : public IPiggyBankModelCompiler {
public:
    void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) override;
};

// In the icon, then the popup, every "piggy_bank_container" element is replaced in place by
// one of the same type and name whose value adds the piggy bank's opt-in.
class OptInPiggyBankModelCompiler final : public IPiggyBankModelCompiler {
public:
    void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) override;
};

// Id, configuration reference, opt-in.
class LiveOpsPiggyBankModelCompiler final : public CompositePiggyBankModelCompiler {
public:
    LiveOpsPiggyBankModelCompiler();
};

} // namespace SolVendar::LiveOpsSdk
