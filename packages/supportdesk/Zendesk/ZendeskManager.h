#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/Task.h"
#include "packages/supportdesk/Zendesk/IZendeskAnalyticsDelegate.h"
#include "packages/supportdesk/Zendesk/IZendeskDataProvider.h"
#include "packages/supportdesk/Zendesk/ISupportDeskSdk.h"
#include "packages/supportdesk/Zendesk/ScreenOrientation.h"

namespace SolVendar::Zendesk {

// The game's one entry to the support desk.
// - OpenSupport / OpenHelpCenter return at once: IsZendeskOpen goes true, the root template
//   "Zendesk" is loaded once (missing: the error "[SVD][Zendesk] Failed to load ...", nothing
//   shown, IsZendeskOpen false again), a live instance replaces any earlier one, its status
//   awaited (not initialised: an error line, the screens open all the same), its "closed" and
//   "support opened" handled, then the request form (no extra tags) or the help centre opens.
// - An open whose instance was replaced meanwhile ends without subscribing or opening.
// - "support opened": the provider's credentials set when no user was authenticated before and
//   both are non-empty, then the custom fields of the table (CustomFieldsTable).
// - "closed": the instance destroyed, IsZendeskOpen false.
// Lines go straight to the engine log. Main thread only.
class ZendeskManager final {
public:
    static std::set<std::string>& IgnoredFields();
    static std::shared_ptr<IZendeskDataProvider>& ZendeskDataProvider();
    static std::shared_ptr<IZendeskAnalyticsDelegate>& ZendeskAnalyticsDelegate();
    static bool IsZendeskOpen() noexcept;
    static void SetIsZendeskOpen(bool open) noexcept;
    static inline bool ForcePortraitOrientation = false;

    // The SDK the root object comes from; none: every open fails to load it.
    static void SetSdk(std::shared_ptr<ISupportDeskSdk> sdk);
    static std::shared_ptr<ISupportDeskSdk> Sdk();

    static void OpenSupport();
    static void OpenHelpCenter();
    static void DeleteUserInfo();

    // The live instance (null when closed); the last open's task.
    static std::shared_ptr<ISupportDeskInstance> Instance();
    static Engine::Task<> LastOpen();
    static void ResetForTests();

private:
    enum class Screen { Support, HelpCenter };
    static Engine::Task<> Open(Screen screen);
    static Engine::Task<std::shared_ptr<ISupportDeskInstance>> LoadZendesk();
    static Engine::Task<std::shared_ptr<ISupportDeskInstance>> InstantiateZendesk();
    static Engine::Task<bool> InitializeZendesk(std::shared_ptr<ISupportDeskInstance> instance);
    static void OnSupportOpened();
    static std::map<std::int64_t, std::string> ParseCustomFields(const ZendeskFields& fields);
    static void DestroyZendesk();
    static void OnCanvasHelperInitialized();
};

} // namespace SolVendar::Zendesk
