#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Time/DateTime.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Network/Data/PiggyBankOptIn.h"

namespace Engine {
class Texture2D;
}

// The values of a creative's popup elements, one record per element "type".
namespace SolVendar::LiveOpsSdk {

// "offer_container": a catalogue item.
struct OfferContainerLayoutValue : ShopItem {};

// "piggy_offer_container": the piggy bank's offer.
struct PiggyOfferContainerLayoutValue : OfferContainerLayoutValue {};

// "offer_container_group".
struct SequentialOffersLayoutValue {
    std::uint32_t CurrentOfferPosition = 0; // "current_position"
    std::vector<OfferContainerLayoutValue> Offers; // "products"
};

// "timer": the end moment.
struct TimerLayoutValue {
    std::optional<std::int64_t> Timer; // Unix seconds
    Engine::DateTime TimeStamp;        // UTC; the zero date without "timer"
};

// "piggy_bank_container".
struct PiggyBankContainerLayoutValue {
    std::uint32_t AccumulatedAmount = 0;
    std::uint32_t MaxAmount = 0;
    std::uint32_t MinAmount = 0; // "min_break_amount"
};

// Made by the piggy-bank handler in place of a "piggy_bank_container"; never read.
struct OptInPiggyBankContainerLayoutValue {
    LiveOpsSdk::PiggyBankOptIn PiggyBankOptIn;
    LiveOpsSdk::PiggyBankContainerLayoutValue PiggyBankContainer;

    OptInPiggyBankContainerLayoutValue(LiveOpsSdk::PiggyBankOptIn optIn, LiveOpsSdk::PiggyBankContainerLayoutValue container)
        : PiggyBankOptIn(optIn), PiggyBankContainer(container) {}
};

struct TextLayoutValue {
    std::string Text;
};

struct AppLinkButtonLayoutValue {
    std::string AppLink;
};

struct CreativeCloseLayoutValue {};

struct TextLocalisedLayoutValue {
    std::string TextKey;
};

struct PictureLayoutValue {
    std::string Url;
    std::shared_ptr<Engine::Texture2D> PictureTexture; // set at run time once downloaded; never read or written
};

void WriteLayoutValue(Engine::Json& json, const OfferContainerLayoutValue& value);
void WriteLayoutValue(Engine::Json& json, const SequentialOffersLayoutValue& value);
void WriteLayoutValue(Engine::Json& json, const TimerLayoutValue& value);
void WriteLayoutValue(Engine::Json& json, const PiggyBankContainerLayoutValue& value);
void WriteLayoutValue(Engine::Json& json, const OptInPiggyBankContainerLayoutValue& value);
void WriteLayoutValue(Engine::Json& json, const TextLayoutValue& value);
void WriteLayoutValue(Engine::Json& json, const AppLinkButtonLayoutValue& value);
void WriteLayoutValue(Engine::Json& json, const CreativeCloseLayoutValue& value);
void WriteLayoutValue(Engine::Json& json, const TextLocalisedLayoutValue& value);
void WriteLayoutValue(Engine::Json& json, const PictureLayoutValue& value);

// One element of a creative's "layout": the popup element named `InternalName` and its value.
class IElementLayout {
public:
    virtual ~IElementLayout() = default;

    std::string Type;
    std::string InternalName;

    // {"type", "internal_name", "value"}.
    virtual Engine::Json ToJson() const = 0;

protected:
    IElementLayout() = default;
    IElementLayout(std::string type, std::string internalName) : Type(std::move(type)), InternalName(std::move(internalName)) {}
};

template <typename T>
class ElementLayout final : public IElementLayout {
public:
    ElementLayout()
        requires std::is_default_constructible_v<T>
    = default;
    ElementLayout(std::string type, std::string internalName, T value)
        : IElementLayout(std::move(type), std::move(internalName)), Value(std::move(value)) {}

    T Value;

    Engine::Json ToJson() const override {
        Engine::Json json = Engine::Json::object();
        json["type"] = Type;
        json["internal_name"] = InternalName;
        Engine::Json value;
        WriteLayoutValue(value, Value);
        json["value"] = std::move(value);
        return json;
    }
};

// An element of a type this client does not know: its "type" only, so it reaches no component.
class FallbackElementLayout final : public IElementLayout {
public:
    explicit FallbackElementLayout(std::string type) : IElementLayout(std::move(type), {}) {}

    Engine::Json ToJson() const override;
};

using ElementLayoutPtr = std::shared_ptr<IElementLayout>;

// Chosen by "type"; an unknown type gives a FallbackElementLayout. A malformed element of a
// known type throws FormatError.
ElementLayoutPtr ReadElementLayout(const Engine::Json& json);

// The element as T when it is exactly an ElementLayout<T>, else null.
template <typename T>
const ElementLayout<T>* As(const IElementLayout& element) noexcept {
    return dynamic_cast<const ElementLayout<T>*>(&element);
}

} // namespace SolVendar::LiveOpsSdk
