/*
 * Copies values held by a piggy bank into its icon and popup creatives, which are then able to
 * stand alone. Each compiler changes the model in place and handles one concern; the composite
 * runs them in sequence, and the last class fixes the set in use.
 */
#include "packages/liveops/RequestHandling/PiggyBank/PiggyBankModelCompilers.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// Applies one change to the icon and then the popup, skipping whichever is missing, so the
// compilers also accept an incomplete model.
template <typename F>
void ForBothCreatives(PiggyBankModel& model, F&& change) {
    if (model.PiggyIconCreativeModel) change(*model.PiggyIconCreativeModel);
    if (model.PiggyCreativeModel) change(*model.PiggyCreativeModel);
}

} // namespace

CompositePiggyBankModelCompiler::CompositePiggyBankModelCompiler(std::vector<std::shared_ptr<IPiggyBankModelCompiler>> compilers)
    : m_compilers(std::move(compilers)) {
    for (const auto& compiler : m_compilers)
        if (!compiler) throw Engine::ArgumentNullError("A piggy-bank compiler is null.");
}

void CompositePiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankModel& piggyBankModel) {
    // Later compilers see the changes made by earlier ones.
    for (const auto& compiler : m_compilers) compiler->CompilePiggyBankModel(piggyBankModel);
}

void IdPiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankModel& piggyBankModel) {
    ForBothCreatives(piggyBankModel, [&](CreativeModel& creative) { creative.Id = piggyBankModel.Id; });
}

void ConfigRefPiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankModel& piggyBankModel) {
    ForBothCreatives(piggyBankModel, [&](CreativeModel& creative) { creative.ConfigRef = piggyBankModel.ConfigRef; });
}

void OptInPiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankModel& piggyBankModel) {
    ForBothCreatives(piggyBankModel, [&](CreativeModel& creative) {
        if (!creative.Layout) return;
        // Taken by reference, because the slot itself is replaced below; the number and order of
        // the elements stay the same.
        for (auto& element : *creative.Layout) {
            const auto container = std::dynamic_pointer_cast<ElementLayout<PiggyBankContainerLayoutValue>>(element);
            // The cast yields null for other element kinds and for null entries. The type name is
            // checked as well, so both the class and the name must match.
            if (!container || container->Type != "piggy_bank_container") continue;
            // A new element wraps the opt-in value and a copy of the old value. The old element is
            // not altered, so anything else that shares it keeps seeing it without the opt-in.
            element = std::make_shared<ElementLayout<OptInPiggyBankContainerLayoutValue>>(
                container->Type, container->InternalName,
                OptInPiggyBankContainerLayoutValue(piggyBankModel.PiggyBankOptIn, container->Value));
        }
    });
}

// These three write separate parts of a creative, its id, its config reference and its layout, so
// their order does not affect the result.
LiveOpsPiggyBankModelCompiler::LiveOpsPiggyBankModelCompiler()
    : CompositePiggyBankModelCompiler({std::make_shared<IdPiggyBankModelCompiler>(), std::make_shared<ConfigRefPiggyBankModelCompiler>(),
                                       std::make_shared<OptInPiggyBankModelCompiler>()}) {}

} // namespace SolVendar::LiveOpsSdk
