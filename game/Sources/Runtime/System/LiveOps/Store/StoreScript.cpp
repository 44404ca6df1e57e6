/*
 * Reads the scripted store's behaviour from a JSON file or text and checks it on the way. Load
 * reads the file and passes its text to Parse, which walks the top-level keys and leaves the
 * details to ReadStep and ReadProduct. These helpers report bad input by throwing ScriptError, and
 * Parse turns that into an error text and an empty result. The exception type therefore stays
 * inside this code, and callers only test the optional.
 */
#include "game/Sources/Runtime/System/LiveOps/Store/StoreScript.h"

#include <fstream>
#include <sstream>

#include "engine/Core/Log.h"

namespace Client::Runtime {

namespace {

// Not derived from std::exception, so Parse needs a catch clause of its own for it.
struct ScriptError {
    std::string what;
};

// A key set to null counts as absent, so null selects the default just as leaving the key out
// does. The pointer refers into `object` and lives no longer than it.
const Engine::Json* Member(const Engine::Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The fallback covers only an absent or null key; a value of another type is an error, and an
// empty text is returned as it is.
std::string Text(const Engine::Json& object, const char* key, std::string fallback = {}) {
    const Engine::Json* value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_string()) throw ScriptError{std::string("\"") + key + "\" is not a text"};
    return value->get<std::string>();
}

// An empty object is a valid step: it succeeds after the 500 ms that StorePurchaseStep starts
// with.
StorePurchaseStep ReadStep(const Engine::Json& json) {
    if (!json.is_object()) throw ScriptError{"a purchase step is not an object"};
    StorePurchaseStep step;
    const std::string outcome = Text(json, "outcome", "success");
    if (outcome == "success") {
        step.Outcome = StorePurchaseStep::Kind::Success;
    } else if (outcome == "failure") {
        step.Outcome = StorePurchaseStep::Kind::Failure;
        step.FailureReason = Text(json, "reason", "Unknown");
    } else if (outcome == "cancel") {
        // A cancellation is a failure with a fixed reason; a "reason" key beside it is not read.
        step.Outcome = StorePurchaseStep::Kind::Failure;
        step.FailureReason = "UserCancelled";
    } else if (outcome == "pending") {
        step.Outcome = StorePurchaseStep::Kind::Pending;
    } else {
        throw ScriptError{"unknown outcome \"" + outcome + "\""};
    }
    if (const Engine::Json* delay = Member(json, "delay_ms")) {
        if (!delay->is_number_integer()) throw ScriptError{"\"delay_ms\" is not a whole number"};
        const auto ms = delay->get<std::int64_t>();
        // Both ends are allowed: 0 and 600000 ms pass, while -1 and 600001 are refused. The store
        // still waits at least 1 ms for a delay of 0.
        if (ms < 0 || ms > StoreScript::MaxDelay.count()) throw ScriptError{"\"delay_ms\" is out of range"};
        step.Delay = std::chrono::milliseconds(ms);
    }
    if (const Engine::Json* metadata = Member(json, "metadata")) {
        if (!metadata->is_object()) throw ScriptError{"\"metadata\" is not an object"};
        std::map<std::string, Engine::Json> entries;
        for (auto it = metadata->begin(); it != metadata->end(); ++it) entries.emplace(it.key(), it.value());
        // An absent key leaves the metadata unset, whereas an empty object gives an empty map, so
        // the receiver can tell the two apart.
        step.RewardMetadata = std::move(entries);
    }
    return step;
}

StoreProductMetadata ReadProduct(const std::string& id, const Engine::Json& json) {
    if (!json.is_object()) throw ScriptError{"product \"" + id + "\" is not an object"};
    StoreProductMetadata product;
    product.IsoCurrencyCode = Text(json, "currency");
    if (product.IsoCurrencyCode.empty()) throw ScriptError{"product \"" + id + "\" has no currency"};
    const Engine::Json* price = Member(json, "price");
    // The price has to be a JSON text such as "4.99", not a number, so that it reaches Decimal
    // without passing through binary floating point.
    if (!price || !price->is_string()) throw ScriptError{"product \"" + id + "\" has no price text"};
    const auto parsed = Engine::Decimal::TryParse(price->get<std::string>());
    if (!parsed) throw ScriptError{"product \"" + id + "\" has a price that is no number"};
    product.LocalizedPrice = *parsed;
    return product;
}

} // namespace

// `error` is written only on failure, so on success it keeps whatever the caller had in it.
std::optional<StoreScript> StoreScript::Parse(std::string_view text, std::string& error) {
    const Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value) {
        error = "not JSON: " + parsed.Error;
        return std::nullopt;
    }
    const Engine::Json& json = *parsed.Value;
    try {
        if (!json.is_object()) throw ScriptError{"the script is not an object"};
        // The script is filled locally and returned only when everything was read; one bad entry
        // rejects the whole script instead of leaving half of it in force.
        StoreScript script;
        if (const Engine::Json* ready = Member(json, "ready")) {
            if (!ready->is_boolean()) throw ScriptError{"\"ready\" is not true or false"};
            script.Ready = ready->get<bool>();
        }
        if (const Engine::Json* products = Member(json, "products")) {
            if (!products->is_object()) throw ScriptError{"\"products\" is not an object"};
            // Set even when the object has no entries: an empty "products" makes every product
            // unknown, while a missing one selects catalogue prices.
            script.Products.emplace();
            for (auto it = products->begin(); it != products->end(); ++it) script.Products->emplace(it.key(), ReadProduct(it.key(), it.value()));
        }
        if (const Engine::Json* purchases = Member(json, "purchases")) {
            if (!purchases->is_object()) throw ScriptError{"\"purchases\" is not an object"};
            for (auto it = purchases->begin(); it != purchases->end(); ++it) {
                // ScriptedStore::NextStep takes the last index as size - 1, so an empty list must
                // not get through.
                if (!it->is_array() || it->empty()) throw ScriptError{"the steps of \"" + it.key() + "\" are not a non-empty list"};
                std::vector<StorePurchaseStep> steps;
                for (const Engine::Json& step : *it) steps.push_back(ReadStep(step));
                script.Purchases.emplace(it.key(), std::move(steps));
            }
        }
        if (const Engine::Json* fallback = Member(json, "default")) script.Default = ReadStep(*fallback);
        return script;
    } catch (const ScriptError& failure) {
        error = failure.what;
    } catch (const std::exception& failure) {
        // Exceptions of the standard kind, such as those thrown during the JSON conversions,
        // become an error text as well.
        error = failure.what();
    }
    return std::nullopt;
}

std::optional<StoreScript> StoreScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Log::Error("The store script {} cannot be read.", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    // The whole file is read before parsing, since Parse works on one complete text.
    text << in.rdbuf();
    std::string error;
    auto script = Parse(text.str(), error);
    if (!script) Engine::Log::Error("The store script {} is not valid: {}", file.string(), error);
    return script;
}

} // namespace Client::Runtime
