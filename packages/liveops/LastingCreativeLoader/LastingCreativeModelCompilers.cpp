/*
 * Copies identifying fields from a lasting creative's model down into its parts. Each simple
 * compiler hands ForEachPart a small function that writes one field, and the composite runs its
 * members in turn on the same model.
 */
#include "packages/liveops/LastingCreativeLoader/LastingCreativeModelCompilers.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// The creative and the icon are always visited, the shop creative only when present: two copies
// without it, three with it.
template <typename Copy>
void ForEachPart(LastingCreativeModel& model, Copy copy) {
    copy(model.CreativeModel);
    copy(model.IconCreativeModel);
    if (model.ShopCreativeModel) copy(*model.ShopCreativeModel);
}

} // namespace

CompositeLastingCreativeModelCompiler::CompositeLastingCreativeModelCompiler(
    std::vector<std::shared_ptr<ILastingCreativeModelCompiler>> compilers)
    : m_compilers(std::move(compilers)) {
    // Checked once here, so compiling can call each member without a test. An empty list is
    // accepted and leaves the model unchanged.
    for (const auto& compiler : m_compilers)
        if (!compiler) throw Engine::ArgumentNullError("A composite compiler's member is null.");
}

void CompositeLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) {
    for (const auto& compiler : m_compilers) compiler->CompileLastingCreativeModel(model);
}

void IdLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) {
    ForEachPart(model, [&model](CreativeModel& part) { part.Id = model.Id; });
}

void VariantIdLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) {
    ForEachPart(model, [&model](CreativeModel& part) { part.VariantId = model.VariantId; });
}

void ConfigRefLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) {
    ForEachPart(model, [&model](CreativeModel& part) { part.ConfigRef = model.ConfigRef; });
}

// Each of the three writes a different field and reads only the top-level model, so none depends
// on another's result.
LiveOpsLastingCreativeModelCompiler::LiveOpsLastingCreativeModelCompiler()
    : CompositeLastingCreativeModelCompiler({std::make_shared<IdLastingCreativeModelCompiler>(),
                                             std::make_shared<VariantIdLastingCreativeModelCompiler>(),
                                             std::make_shared<ConfigRefLastingCreativeModelCompiler>()}) {}

} // namespace SolVendar::LiveOpsSdk
