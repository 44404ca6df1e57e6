/*
 * Plays the support-desk SDK on the desktop from a JSON template. LoadTemplate reads the template
 * and Instantiate turns it into an instance with its own canvas, on which the request form or the
 * help centre opens as a full-size panel. Tags, credentials and fields gather in the instance
 * until the form's Send button writes them to a file. Send and Close take no screen down
 * themselves: they raise Closed, and Destroy removes the canvas.
 */
#include "game/Sources/Runtime/System/SDK/SupportDeskSdkStandIn.h"

#include <fmt/format.h>

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Storage/Resources.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/SDK/SupportDesk.h"
#include "packages/supportdesk/Zendesk/ZendeskManager.h"

namespace Client::Runtime {
namespace {

using SolVendar::Zendesk::ZendeskInitializationStatus;
using SolVendar::Zendesk::ZendeskManager;

// "20261229T201530123Z": sortable, no character a file name would mind.
std::string FileTime(const Engine::DateTime& utc) {
    // Zero padding gives each part a fixed width, so 5 March is "0305" and text order follows time
    // order.
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}{:03}Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(), utc.Minute(), utc.Second(),
                       utc.Millisecond());
}

class StandInInstance final : public SolVendar::Zendesk::ISupportDeskInstance,
                              public std::enable_shared_from_this<StandInInstance> {
public:
    explicit StandInInstance(const Engine::Json& root) {
        const auto status = root.find("status");
        // A missing or non-integer status counts as 2. The range check on the next line guards the
        // cast, so a 7 becomes Failed.
        const int value = status != root.end() && status->is_number_integer() ? status->get<int>() : 2;
        m_status = value >= 0 && value <= 3 ? static_cast<ZendeskInitializationStatus>(value) : ZendeskInitializationStatus::Failed;
        const auto before = root.find("authenticatedBefore");
        // The type is tested before the read, so a value that is not a boolean, such as the text
        // "true", counts as false.
        m_authenticatedBefore = before != root.end() && before->is_boolean() && before->get<bool>();
        if (const auto table = root.find("customFields"); table != root.end() && table->is_string()) m_table = table->get<std::string>();
        m_root = Engine::Ref<Engine::GameObject>(&Look::Canvas("Zendesk", nullptr, SupportDeskSdkStandIn::SortingOrder));
        m_root->AddComponent<SupportDeskView>();
    }

    void OnInitializationStatus(std::function<void(ZendeskInitializationStatus)> handler) override {
        // The first non-empty handler gets the status at once, inside this call. An empty one does
        // not use up the announcement, and later handlers are not called.
        if (!m_announced && handler) {
            m_announced = true;
            handler(m_status);
        }
    }
    bool IsUserAuthenticatedBefore() const override { return m_authenticatedBefore; }
    void DeleteUserInfo() override { m_credentials.reset(); }
    void SetUserCredentials(const std::string& email, const std::string& name) override { m_credentials = {email, name}; }
    void SetCustomFields(std::map<std::int64_t, std::string> fields) override {
        m_fields = std::move(fields);
        // The box exists only after OpenNewRequest. Fields set earlier are stored and will be
        // sent, but no rows are drawn for them.
        if (!m_fieldsBox) return;
        if (m_fields.empty()) Look::Label(Look::Box("NoFields", m_fieldsBox->GetTransform(), {0.5f, 1}, {0, -40}, {940, 70})).SetText("No fields to send");
        // Rows follow the map's ascending ids. With a step of 104 for a height of 100, three
        // fields sit at -50, -154 and -258.
        float y = -50;
        for (const auto& [id, value] : m_fields) {
            Look::Label(Look::Box("Field" + std::to_string(id), m_fieldsBox->GetTransform(), {0.5f, 1}, {0, y}, {1000, 100}), Look::FontSize::Small)
                .SetText(fmt::format("{}: {}", id, value));
            y -= 104;
        }
    }
    std::optional<std::string> CustomFieldsTable() const override { return m_table; }
    void FitIntoSafeArea() override {}

    void OpenNewRequest(const std::string& tags) override {
        // After Destroy there is no canvas to build on, so the call does nothing and raises no
        // event.
        if (!m_root) return;
        m_tags = tags;
        Engine::GameObject& panel = Screen("SupportScreen");
        Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -200}, {900, 140}), Look::FontSize::Title).SetText("Support");
        m_fieldsBox = Engine::Ref<Engine::GameObject>(&Look::Box("Fields", panel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {1000, 960}));
        Engine::GameObject& send = Look::Box("SendButton", panel.GetTransform(), {0.5f, 0}, {-240, 200}, {420, 130});
        // A weak pointer keeps the button from owning the instance; a click after the instance is
        // gone does nothing.
        Look::Button(send, "Send", Look::Palette::Button, Look::FontSize::Heading).onClick.AddListener([weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->Send();
        });
        AddClose(panel, {240, 200});
        // Raised once the fields box is in place, so a handler that calls SetCustomFields gets its
        // rows drawn in this form.
        SupportOpened.Invoke();
        if (const auto& delegate = ZendeskManager::ZendeskAnalyticsDelegate()) delegate->LogOpenSupport();
    }

    void OpenHelpCenter() override {
        if (!m_root) return;
        Engine::GameObject& panel = Screen("HelpCenterScreen");
        Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -200}, {900, 140}), Look::FontSize::Title).SetText("Help centre");
        AddClose(panel, {0, 200});
        if (const auto& delegate = ZendeskManager::ZendeskAnalyticsDelegate()) delegate->LogOpenHelpCenter();
    }

    void Destroy() override {
        if (m_root) Engine::Object::Destroy(m_root.Get());
        // Clearing both refs turns later open calls and a second Destroy into no-ops, while
        // SetCustomFields still stores its values.
        m_root = {};
        m_fieldsBox = {};
    }

private:
    // Reads m_root without a test, so callers must check it first, as both open methods do.
    Engine::GameObject& Screen(const std::string& name) {
        Engine::GameObject& panel = Look::Stretched(name, m_root->GetTransform(), {0, 0}, {1, 1});
        Look::Shape(panel, nullptr, Look::Palette::Panel, true);
        return panel;
    }
    void AddClose(Engine::GameObject& panel, Engine::Vector2 position) {
        Engine::GameObject& close = Look::Box("CloseButton", panel.GetTransform(), {0.5f, 0}, position, {420, 130});
        Look::Button(close, "Close", Look::Palette::Button, Look::FontSize::Heading).onClick.AddListener([weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->Closed.Invoke();
        });
    }
    void Send() {
        Engine::Json request = Engine::Json::object();
        request["tags"] = m_tags;
        // Without credentials the key is left out of the request, rather than written with empty
        // values.
        if (m_credentials) request["credentials"] = {{"email", m_credentials->first}, {"name", m_credentials->second}};
        Engine::Json fields = Engine::Json::object();
        // JSON object keys are strings, so the id 42 is written as "42".
        for (const auto& [id, value] : m_fields) fields[std::to_string(id)] = value;
        request["fields"] = fields;
        const auto folder = Engine::Application::Current().PersistentDataPath() / SupportDeskSdkStandIn::RequestsFolder;
        std::error_code code;
        // The error_code form does not throw, and a folder that already exists is no error.
        std::filesystem::create_directories(folder, code);
        const auto written = Engine::AtomicFile::Write(folder / (FileTime(Engine::DateTime::UtcNow()) + ".json"), request.dump(2));
        // A failed write is only logged: the analytics report and Closed still follow.
        if (!written) Engine::Log::Error("The support request could not be saved: {}", written.error);
        if (const auto& delegate = ZendeskManager::ZendeskAnalyticsDelegate()) delegate->LogSendMessageToSupport();
        // Comes last because a handler may call Destroy. The listener's locked pointer keeps the
        // instance alive until Send returns.
        Closed.Invoke();
    }

    ZendeskInitializationStatus m_status = ZendeskInitializationStatus::Initialized;
    bool m_announced = false;
    bool m_authenticatedBefore = false;
    std::optional<std::string> m_table;
    // The email comes first and the name second; Send relies on this order.
    std::optional<std::pair<std::string, std::string>> m_credentials;
    std::map<std::int64_t, std::string> m_fields;
    std::string m_tags;
    Engine::Ref<Engine::GameObject> m_root;
    Engine::Ref<Engine::GameObject> m_fieldsBox;
};

} // namespace

std::optional<Engine::Json> SupportDeskSdkStandIn::LoadTemplate(std::string_view resourceName) {
    const std::optional<std::string> text = Engine::Resources::LoadText(resourceName);
    if (!text) return std::nullopt;
    std::optional<Engine::Json> root = Engine::ParseJson(*text, resourceName);
    // Text that does not parse and a root that is not an object both give none, so a template from
    // here can be searched by key.
    if (!root || !root->is_object()) return std::nullopt;
    return root;
}

std::shared_ptr<SolVendar::Zendesk::ISupportDeskInstance> SupportDeskSdkStandIn::Instantiate(const Engine::Json& rootTemplate) {
    // Shared ownership is required: the button listeners use weak_from_this, which would otherwise
    // be empty and leave the buttons without effect.
    return std::make_shared<StandInInstance>(rootTemplate);
}

} // namespace Client::Runtime
