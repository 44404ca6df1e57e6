/*
 * Opens and closes the support desk's screens around one live SDK instance held in a process-wide
 * state. An open loads the root template, replaces an instance that is still alive, waits for the
 * SDK to announce its status and only then shows the request form or the help centre. Another open
 * or a close can run during that wait, so the waiting code compares its own instance with the
 * stored one afterwards. SetSdk has to come before the first open, and DestroyZendesk both closes
 * the desk and releases an open that still waits.
 */
#include "packages/supportdesk/Zendesk/ZendeskManager.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Render/ScreenRotation.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/supportdesk/Zendesk/BaseZendeskDataProvider.h"
#include "packages/supportdesk/Zendesk/CustomFieldsTable.h"
#include "packages/supportdesk/Zendesk/ZendeskDefaultAnalyticsDelegate.h"

namespace SolVendar::Zendesk {
namespace {

constexpr const char* RootResourceName = "Zendesk";

struct State {
    // Titles that the table may list without a matching provider field; Parse passes over them
    // with no warning.
    std::set<std::string> ignoredFields{"Subject", "Description", "Status", "Type", "Priority", "Group", "Assignee", "Title", "Category"};
    std::shared_ptr<IZendeskDataProvider> provider = std::make_shared<BaseZendeskDataProvider>();
    std::shared_ptr<IZendeskAnalyticsDelegate> delegate = std::make_shared<ZendeskDefaultAnalyticsDelegate>();
    bool isOpen = false;
    std::shared_ptr<ISupportDeskSdk> sdk;
    std::optional<Engine::Json> rootTemplate;
    std::shared_ptr<ISupportDeskInstance> instance;
    // Filled only when portrait is forced, with the permissions as they stood when the instance
    // was created.
    std::optional<ScreenOrientation> orientation;
    Engine::Connection closed;
    Engine::Connection supportOpened;
    Engine::Connection canvasInitialized;
    Engine::Task<> lastOpen;
    // The status the live instance is awaited for; ended with none when it goes first.
    std::optional<Engine::TaskCompletionSource<std::optional<ZendeskInitializationStatus>>> pendingStatus;
};

State& S() {
    static State state;
    return state;
}

} // namespace

const char* ToString(ZendeskInitializationStatus status) noexcept {
    switch (status) {
    case ZendeskInitializationStatus::NotInitialized: return "NotInitialized";
    case ZendeskInitializationStatus::InProgress: return "InProgress";
    case ZendeskInitializationStatus::Initialized: return "Initialized";
    case ZendeskInitializationStatus::Failed: return "Failed";
    }
    return "Unknown";
}

std::set<std::string>& ZendeskManager::IgnoredFields() { return S().ignoredFields; }
std::shared_ptr<IZendeskDataProvider>& ZendeskManager::ZendeskDataProvider() { return S().provider; }
std::shared_ptr<IZendeskAnalyticsDelegate>& ZendeskManager::ZendeskAnalyticsDelegate() { return S().delegate; }
bool ZendeskManager::IsZendeskOpen() noexcept { return S().isOpen; }
void ZendeskManager::SetIsZendeskOpen(bool open) noexcept { S().isOpen = open; }
void ZendeskManager::SetSdk(std::shared_ptr<ISupportDeskSdk> sdk) { S().sdk = std::move(sdk); }
std::shared_ptr<ISupportDeskSdk> ZendeskManager::Sdk() { return S().sdk; }
std::shared_ptr<ISupportDeskInstance> ZendeskManager::Instance() { return S().instance; }
Engine::Task<> ZendeskManager::LastOpen() { return S().lastOpen; }

void ZendeskManager::ResetForTests() {
    // The pending wait is ended first, because replacing the state drops its handle to the
    // completion source.
    if (S().pendingStatus) S().pendingStatus->TrySetResult(std::nullopt);
    if (S().instance) S().instance->Destroy();
    S() = State{};
    ForcePortraitOrientation = false;
}

void ZendeskManager::OpenSupport() {
    // The task is kept so that LastOpen can hand it out, and a copy is forgotten so that the
    // caller need not await it.
    S().lastOpen = Open(Screen::Support);
    Engine::Task<>(S().lastOpen).Forget();
}

void ZendeskManager::OpenHelpCenter() {
    S().lastOpen = Open(Screen::HelpCenter);
    Engine::Task<>(S().lastOpen).Forget();
}

void ZendeskManager::DeleteUserInfo() {
    if (S().instance) S().instance->DeleteUserInfo();
}

Engine::Task<> ZendeskManager::Open(Screen screen) {
    std::shared_ptr<ISupportDeskInstance> instance;
    try {
        instance = co_await LoadZendesk();
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
    }
    // An open that ends without an instance leaves the desk closed.
    if (!S().instance) S().isOpen = false;
    // Only the open whose instance is still the stored one shows a screen. An earlier open that
    // was overtaken during its wait ends here without touching the newer instance.
    if (!instance || instance != S().instance) co_return;
    if (screen == Screen::Support)
        instance->OpenNewRequest("");
    else
        instance->OpenHelpCenter();
}

Engine::Task<std::shared_ptr<ISupportDeskInstance>> ZendeskManager::LoadZendesk() {
    S().isOpen = true;
    co_return co_await InstantiateZendesk();
}

Engine::Task<std::shared_ptr<ISupportDeskInstance>> ZendeskManager::InstantiateZendesk() {
    State& state = S();
    // Loaded once and reused by later opens; a failed load leaves it empty, so the next open tries
    // again.
    if (!state.rootTemplate && state.sdk) state.rootTemplate = state.sdk->LoadTemplate(RootResourceName);
    if (!state.rootTemplate || !state.sdk)
        throw std::runtime_error("[SVD][Zendesk] Failed to load the support desk's root object \"Zendesk\": it must exist, properly "
                                 "configured, among the built-in resources.");
    if (state.instance) {
        DestroyZendesk();
        state.isOpen = true; // this open goes on loading
    }
    std::shared_ptr<ISupportDeskInstance> instance = state.sdk->Instantiate(*state.rootTemplate);
    // Stored before the wait below, so that a close or a newer open can find this instance and
    // destroy it.
    state.instance = instance;
    // Without the flag the canvas handler is not connected, so FitIntoSafeArea is not called
    // either.
    if (ForcePortraitOrientation) {
        state.orientation.emplace();
        state.canvasInitialized = instance->CanvasInitialized.Connect([] { OnCanvasHelperInitialized(); });
    }
    if (!co_await InitializeZendesk(instance)) co_return nullptr;
    co_return instance;
}

// Turns the SDK's callback into something to await. The first result wins, be it the announced
// status or the none set by DestroyZendesk, and the Try form lets the later one pass without
// effect. False means that the instance was replaced or closed, not that the SDK reported a
// failure: a status such as Failed is logged and still gives true, so the screen is opened.
Engine::Task<bool> ZendeskManager::InitializeZendesk(std::shared_ptr<ISupportDeskInstance> instance) {
    Engine::TaskCompletionSource<std::optional<ZendeskInitializationStatus>> announced;
    S().pendingStatus = announced;
    instance->OnInitializationStatus([announced](ZendeskInitializationStatus status) { announced.TrySetResult(status); });
    const std::optional<ZendeskInitializationStatus> announcement = co_await announced.Task();
    if (!announcement || instance != S().instance) co_return false; // replaced by a later open, or closed
    const ZendeskInitializationStatus status = *announcement;
    if (status != ZendeskInitializationStatus::Initialized)
        Engine::Log::Error("[SVD][Zendesk] Failed to initialize zendesk. Current status is {}", ToString(status));
    // Connected only after the check above, so an overtaken open does not overwrite the
    // connections of the newer instance.
    S().closed = instance->Closed.Connect([] { DestroyZendesk(); });
    S().supportOpened = instance->SupportOpened.Connect([] { OnSupportOpened(); });
    co_return true;
}

void ZendeskManager::OnSupportOpened() {
    const std::shared_ptr<ISupportDeskInstance> instance = S().instance;
    if (!instance) return;
    const UserCredentials credentials = S().provider ? S().provider->GetUserCredentials() : UserCredentials{};
    // Credentials are set only when the SDK knows no earlier user and both texts are present and
    // not empty. The default provider returns none, so with it this step is skipped.
    if (!instance->IsUserAuthenticatedBefore() && credentials.UserEmail && !credentials.UserEmail->empty() && credentials.UserName &&
        !credentials.UserName->empty())
        instance->SetUserCredentials(*credentials.UserEmail, *credentials.UserName);
    instance->SetCustomFields(ParseCustomFields(S().provider ? S().provider->GetFields() : ZendeskFields{}));
}

std::map<std::int64_t, std::string> ZendeskManager::ParseCustomFields(const ZendeskFields& fields) {
    const std::optional<std::string> table = S().instance ? S().instance->CustomFieldsTable() : std::nullopt;
    // With no table the result is an empty map, which OnSupportOpened still passes to the
    // instance.
    if (!table) {
        Engine::Log::Warning("[SVD][Zendesk] Can't load custom fields csv file. Please download it from the support desk console and "
                             "attach it to the support screen of the Zendesk root object.");
        return {};
    }
    return CustomFieldsTable::Parse(*table, fields, S().ignoredFields, [](const std::string& line) { Engine::Log::Warning("{}", line); });
}

void ZendeskManager::DestroyZendesk() {
    State& state = S();
    // The none result is what stops the waiting open, since the stored instance is cleared only
    // further down.
    if (state.pendingStatus) state.pendingStatus->TrySetResult(std::nullopt);
    state.pendingStatus.reset();
    // Cut before Destroy, so that a Closed event raised during it does not run this method again.
    state.closed.Disconnect();
    state.supportOpened.Disconnect();
    if (ForcePortraitOrientation) {
        // Where landscape was allowed when the instance was created, the screen is turned to
        // landscape before auto-rotation takes over.
        if (state.orientation && state.orientation->IsLandscape())
            Engine::ScreenRotation::SetOrientation(Engine::ScreenRotation::Orientation::LandscapeLeft);
        Engine::ScreenRotation::SetOrientation(Engine::ScreenRotation::Orientation::AutoRotation);
        state.canvasInitialized.Disconnect();
    }
    // Moved out of the state before Destroy, so that code running during the call finds no stored
    // instance, while the local pointer keeps the object alive until it returns.
    const std::shared_ptr<ISupportDeskInstance> instance = std::move(state.instance);
    state.instance.reset();
    if (instance) instance->Destroy();
    state.isOpen = false;
}

void ZendeskManager::OnCanvasHelperInitialized() {
    if (S().instance) S().instance->FitIntoSafeArea();
    Engine::ScreenRotation::SetOrientation(Engine::ScreenRotation::Orientation::Portrait);
}

} // namespace SolVendar::Zendesk
