/*
 * Collects the device and game facts that go with a support request, as title and value pairs
 * built afresh on each call. The custom-fields table is matched against these titles by exact
 * text, so renaming one here leaves its table record without a value.
 */
#include "packages/supportdesk/Zendesk/BaseZendeskDataProvider.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Device/Device.h"
#include "engine/Render/Screen.h"
#include "packages/platform/Display/Display.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Plugins/Plugins.h"
#include "packages/platform/SDK/SDK.h"

namespace SolVendar::Zendesk {
namespace {

// "(UTC+hh:mm) <zone>" of the local time zone.
std::string TimeZoneText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!::localtime_r(&now, &local)) return "(UTC)";
    const long offset = local.tm_gmtoff;
    // The sign is taken off before dividing so that the remainder stays positive: an offset of
    // -12600 seconds gives 210 minutes and prints as "(UTC-03:30)" before the zone name.
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    return fmt::format("(UTC{}{:02}:{:02}) {}", offset < 0 ? '-' : '+', minutes / 60, minutes % 60, local.tm_zone ? local.tm_zone : "");
}

} // namespace

ZendeskFields BaseZendeskDataProvider::GetFields() {
    return {
        {"User", SDKCore::GameServer().ExternalId()},
        {"IDFV", Engine::Device::Identifier(Engine::Runtime::Current().Settings())},
        {"Device", Engine::Device::Model()},
        {"OS", Engine::Device::OperatingSystem()},
        {"TimeZone", TimeZoneText()},
        {"IDFA", IDFAHelper::Get()},
        {"Screen", fmt::format("{}x{} {} dpi", Engine::Screen::Width(), Engine::Screen::Height(), SVDScreen::dpi(SDK::RemoteConfig()))},
        {"Region", LanguageCode::Get()},
        {"Version", SDKCore::ApplicationVersion + " (" + BuildNumber::GetBuildNumber() + ")"},
    };
}

} // namespace SolVendar::Zendesk
