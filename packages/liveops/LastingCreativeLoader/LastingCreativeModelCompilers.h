#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/LastingCreativeLoader/ILastingCreativeModelCompiler.h"

namespace SolVendar::LiveOpsSdk {

// Its compilers in order.
class CompositeLastingCreativeModelCompiler : public ILastingCreativeModelCompiler {
public:
    explicit CompositeLastingCreativeModelCompiler(std::vector<std::shared_ptr<ILastingCreativeModelCompiler>> compilers);
    void CompileLastingCreativeModel(LastingCreativeModel& model) override;

private:
    std::vector<std::shared_ptr<ILastingCreativeModelCompiler>> m_compilers;
};

// The lasting creative's own "id", "variant_id" and "config_ref" overwrite those of its
// creative, icon and shop creative (when present): what the server put inside the parts is
// never used.
class IdLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
public:
    void CompileLastingCreativeModel(LastingCreativeModel& model) override;
};

class VariantIdLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
public:
    void CompileLastingCreativeModel(LastingCreativeModel& model) override;
};

class ConfigRefLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
public:
    void CompileLastingCreativeModel(LastingCreativeModel& model) override;
};

// Id, then variant id, then configuration reference.
class LiveOpsLastingCreativeModelCompiler final : public CompositeLastingCreativeModelCompiler {
public:
    LiveOpsLastingCreativeModelCompiler();
};

} // namespace SolVendar::LiveOpsSdk
