/*
 * Parses the input as a step script, holds each step to the limits that Script declares, and
 * collects the steps' texts into a second script. That script is parsed too and compared with the
 * first, step by step. A refused input is checked only for how its error begins.
 */
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/progress_sim/lib/ProgressScript.h"

// progress_sim's step script: parsing never throws; a refusal names its line; what parses has
// increasing line numbers and values in range, and the steps' texts, one a line, read back
// to the same steps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ProgressSim::Script;
    using ProgressSim::Step;
    std::string error;
    const auto script = Script::Parse(Fuzz::Text(data, size), error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) Fuzz::Fail("a refusal without its line", error);
        return 0;
    }
    if (script->steps.size() > Script::MaxSteps) Fuzz::Fail("more steps than the limit");
    int line = 0;
    std::string text;
    for (const Step& step : script->steps) {
        if (step.line <= line) Fuzz::Fail("line numbers out of order", step.text);
        line = step.line;
        if (step.text.empty()) Fuzz::Fail("a step without text");
        const bool indexed = step.kind == Step::Kind::ClaimStreak || step.kind == Step::Kind::ClaimChest;
        // An index may be negative, down to -MaxIndex, unlike the values of Notify and Advance,
        // which start at 0.
        if (indexed && (step.value < -Script::MaxIndex || step.value > Script::MaxIndex)) Fuzz::Fail("an index out of range", step.text);
        if (step.kind == Step::Kind::Notify && (step.value < 0 || step.value > Script::MaxValue)) Fuzz::Fail("a value out of range", step.text);
        if (step.kind == Step::Kind::Advance && (step.value < 0 || step.value > Script::MaxAdvanceSeconds))
            Fuzz::Fail("a duration out of range", step.text);
        if ((step.kind == Step::Kind::Notify || step.kind == Step::Kind::ClaimQuest) && step.name.empty()) Fuzz::Fail("no quest type", step.text);
        text += step.text + '\n';
    }
    std::string again;
    const auto reread = Script::Parse(text, again);
    if (!reread) Fuzz::Fail("the steps' texts do not read back", text, again);
    // The loop below uses one counter for both lists, so their lengths must agree first.
    if (reread->steps.size() != script->steps.size()) Fuzz::Fail("the steps' texts read back to another count", text);
    for (std::size_t i = 0; i < script->steps.size(); ++i) {
        const Step& a = script->steps[i];
        const Step& b = reread->steps[i];
        if (a.kind != b.kind || a.name != b.name || a.value != b.value || a.text != b.text) Fuzz::Fail("a step read back differently", a.text, b.text);
    }
    return 0;
}
