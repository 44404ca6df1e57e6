#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/JsonFields.h"
#include "engine/Net/Http/HttpMessages.h"

namespace SolVendar::GameServer {

struct ScreenInfo {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    float Dpi = 0.0f;
};
HEX_JSON_FIELDS(ScreenInfo, (Width, "width"), (Height, "height"), (Dpi, "dpi"));

struct AttributionData {
    std::optional<std::string> MediaSource;
    std::optional<std::string> Campaign;
};
HEX_JSON_FIELDS(AttributionData, (MediaSource, "media_source"), (Campaign, "campaign"));

// The members both init requests carry; a member without a value goes out as null.
struct BaseInitCallRequest : Engine::RequestMessage {
    std::optional<std::string> OperatingSystem;
    std::optional<std::string> LanguageCode;
    std::optional<std::string> IDFA;
    std::optional<std::string> DeviceId;
    std::optional<std::string> DeviceModel;
    std::optional<std::string> AppVersion;
    std::optional<ScreenInfo> Screen;
    std::optional<std::string> UtcOffset; // [-]hh:mm:ss
    std::int32_t SessionNumber = 0;
    std::optional<AttributionData> Attribution;
    std::optional<std::vector<std::string>> InstalledApps;
    std::map<std::string, std::string> CustomAttributes;
    std::optional<std::string> InstallMode;
    std::optional<std::string> SetAppId;
    std::optional<std::string> BuildVariant;
    std::int64_t RamCapacity = 0;
};

// The first init of an installation: introduces it and gets its token.
struct InstallInitCallRequest : BaseInitCallRequest {
    std::optional<std::string> AppId;
    std::optional<std::string> InstallId;
    std::optional<std::string> ExternalId;
    std::optional<std::string> InstallDate; // round-trip UTC text, seven fraction digits, "Z"
};

// Every later init: carries the stored token.
struct InitCallRequest : BaseInitCallRequest {
    std::string Token;
};

#define SVD_BASE_INIT_FIELDS_                                                                                     \
    (OperatingSystem, "os"), (LanguageCode, "language_code"), (IDFA, "idfa"), (DeviceId, "idfv"),                \
        (DeviceModel, "device_model"), (AppVersion, "app_version"), (Screen, "screen"), (UtcOffset, "utc_offset"), \
        (SessionNumber, "session_id"), (Attribution, "attribution"), (InstalledApps, "installed_applications"),   \
        (CustomAttributes, "custom_attributes"), (InstallMode, "install_mode"), (SetAppId, "set_app_id"),         \
        (BuildVariant, "build_variant"), (RamCapacity, "ram_capacity")

HEX_JSON_FIELDS(InstallInitCallRequest, SVD_BASE_INIT_FIELDS_, (AppId, "app_id"), (InstallId, "install_id"),
                (ExternalId, "external_id"), (InstallDate, "installed_at"));
HEX_JSON_FIELDS(InitCallRequest, SVD_BASE_INIT_FIELDS_, (Token, "token"));

#undef SVD_BASE_INIT_FIELDS_

// What the device and the plug-ins tell an init request; filled by the platform facade.
struct InitCallDeviceFacts {
    std::optional<std::string> operatingSystem;
    std::optional<std::string> languageCode;
    std::optional<std::string> advertisingId;
    std::optional<std::string> deviceId;
    std::optional<std::string> deviceModel;
    ScreenInfo screen;
    std::int32_t sessionNumber = 0;
    std::optional<std::vector<std::string>> installedApps;
    std::optional<std::string> installMode;
    std::optional<std::string> setAppId;
    std::int64_t ramCapacityMb = 0;
    std::optional<std::string> installDate; // round-trip UTC text
};

} // namespace SolVendar::GameServer
