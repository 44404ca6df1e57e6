/*
 * Builds the level-layout panel in code: the toolbar button, a canvas with two bars, a header line
 * and two scrolled lists, and the object that holds the view and its commands. The widgets come
 * first, since the view is wired by references to them; the row templates come last, since they
 * copy a reference out of the view. The local helpers place things by anchor fractions of the
 * parent plus offsets, with y growing upwards, so distances from the top are negative.
 */
#include "editor/LevelLayouts/LevelLayoutsPanel.h"

#include <memory>
#include <optional>
#include <utility>

#include "editor/GameServer/LoadLevelsByBankId.h"
#include "editor/GameServer/PatchLevelOnGameServerCommand.h"
#include "editor/GameServer/UploadLevelToGameServerCommand.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/LevelLayouts/LevelLayoutStatus.h"
#include "editor/LevelLayouts/LocalLevelView.h"
#include "editor/LevelLayouts/RemoteLevelView.h"
#include "editor/Scene/DialogPanel.h"
#include "editor/Scene/PanelLook.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Mask.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"
#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"
#include "packages/platform/GameServer/GameServerConfig.h"

namespace Client::LevelEditor::LevelLayoutsPanel {

namespace {

namespace Look = Runtime::Look;
namespace UiParts = Velostra::DebugMenu::UiParts;
using Engine::GameObject;
using SolVendar::GameServer::GameServerConfig;

// Above the editor's panel canvas (10), below its dialogs (20).
constexpr int kSortingOrder = 15;
constexpr float kPanelMaxX = 0.545f; // the board's part of the window
constexpr float kBarHeight = 46;
constexpr float kHeaderHeight = 26;
constexpr float kRowFont = 15;
// Shared by the lists and their headers, so that each header stays above its own list.
constexpr float kLocalListMaxX = 0.68f;
constexpr float kToggleWidth = 36;
// With LocalRowHeight 60 the status gets 24 units and the line above it 36.
constexpr float kStatusLine = 0.4f; // the status line's share of a local row, at its foot
constexpr float kStatusFont = 14;

// A bar of the panel `index` bars from its top.
GameObject& Bar(GameObject& panel, const char* name, int index) {
    // Bars stack downwards with a margin of 8 and gaps of 4: index 0 spans -8 to -54, index 1
    // spans -58 to -104.
    const float top = -8 - index * (kBarHeight + 4);
    return UiParts::Rect(name, panel.GetTransform(), {0, 1}, {1, 1}, {8, top - kBarHeight}, {-8, top}).GetGameObject();
}

// Stretches over the full height of `parent`, so a caller picks only the horizontal fractions.
Engine::TextLabel& Caption(const char* name, GameObject& parent, const std::string& text, float minX, float maxX,
                           float fontSize = PanelLook::FontSize) {
    return UiParts::Label(name, parent.GetTransform(), text, fontSize, {minX, 0}, {maxX, 1});
}

Engine::TextInputField& Input(const char* name, GameObject& parent, float minX, float maxX) {
    GameObject& slot = UiParts::Rect(name, parent.GetTransform(), {minX, 0}, {maxX, 1}).GetGameObject();
    return PanelLook::Input(slot);
}

// A scrolled list over `minX`..`maxX` of the panel below its bars; returns the content, whose
// rows a layout group stacks from the top.
Engine::RectTransform& List(GameObject& panel, const char* name, float minX, float maxX, float top) {
    // `top` is a negative offset from the panel's top edge; the viewport fills what lies between
    // it and a margin of 8 at the bottom, so it follows the panel's height.
    Engine::Image& viewport =
        UiParts::Panel(name, panel.GetTransform(), UiParts::Background, {minX, 0}, {maxX, 1}, {8, 8}, {-8, top});
    // The mask clips the rows to the viewport; its graphic stays shown because it is also the
    // list's background.
    viewport.GetGameObject().AddComponent<Engine::Mask>().SetShowMaskGraphic(true);
    Engine::RectTransform& content = UiParts::Rect("Content", viewport.GetTransform(), {0, 1}, {1, 1});
    // With the pivot on the top edge a change of height moves only the bottom, so the first row
    // keeps its place.
    content.SetPivot({0.5f, 1});
    content.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 0);
    content.GetGameObject().AddComponent<Velostra::DebugMenu::LayoutGroup>();
    auto& scroll = viewport.GetGameObject().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(Engine::Ref<Engine::RectTransform>(&content));
    scroll.SetViewport(Engine::Ref<Engine::RectTransform>(&viewport.GetRectTransform()));
    scroll.SetHorizontal(false);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    return content;
}

// A hidden holder of row templates as wide as `content`, so that a row keeps its children's
// places when it is copied into the content.
Engine::Transform& Templates(Engine::RectTransform& content) {
    // Hangs beside the content and not in it, or the layout group would stack the holder among the
    // rows. `content` must therefore already have a parent, here the viewport made by List.
    Engine::RectTransform& templates = UiParts::Rect("Templates", *content.Parent(), {0, 1}, {1, 1});
    // Switched off before a template is put under it, so a template row is hidden from the start.
    templates.GetGameObject().SetActive(false);
    return templates;
}

// The height is given twice: as the size of the rect itself, and as the minimum height that the
// layout element offers to the list's layout group.
GameObject& RowObject(Engine::Transform& templates, const char* name, float height) {
    Engine::RectTransform& row = UiParts::Rect(name, templates, {0, 1}, {1, 1}, {0, -height}, {0, 0});
    row.SetPivot({0.5f, 1});
    row.GetGameObject().AddComponent<Velostra::DebugMenu::LayoutElement>().SetMinHeight(height);
    return row.GetGameObject();
}

// The object is named after the caption ("Upload" gives "UploadButton"), so a changed caption also
// renames it. The side insets of 2 leave a gap of 4 between two neighbouring buttons.
Engine::Button& RowButton(GameObject& row, const std::string& caption, float minX, float maxX) {
    Engine::RectTransform& slot = UiParts::Rect(caption + "Button", row.GetTransform(), {minX, 0}, {maxX, 1}, {2, 3}, {-2, -3});
    return Look::Button(slot.GetGameObject(), caption, Look::Palette::ButtonSecondary, kRowFont);
}

// A row of two lines: the toggle, the Id and the two buttons; under them the status, on one
// line across the row (the list clips what runs past its edge).
LocalLevelView& LocalRowTemplate(Engine::Transform& templates, GameServerView& view, UploadLevelToGameServerCommand& upload,
                                 PatchLevelOnGameServerCommand& patch) {
    GameObject& row = RowObject(templates, "LocalLevel", LocalRowHeight);
    GameObject& top = UiParts::Rect("Level", row.GetTransform(), {0, kStatusLine}, {1, 1}).GetGameObject();
    GameObject& box = UiParts::Rect("Select", top.GetTransform(), {0, 0}, {0, 1}, {0, 0}, {kToggleWidth, 0}).GetGameObject();
    Engine::Toggle& toggle = UiParts::CheckBox("CheckBox", box.GetTransform(), {0, 0}, {1, 1});
    // The name starts at a fraction while the toggle has a fixed width of 36, so the two stay
    // clear of each other from a row width of 400 upwards (0.09 * 400 = 36).
    Engine::TextLabel& name = Caption("Name", top, "", 0.09f, 0.66f, kRowFont);
    name.SetAlignment(Engine::TextAnchor::MiddleLeft);
    GameObject& line = UiParts::Rect("StatusLine", row.GetTransform(), {0.09f, 0}, {1, kStatusLine}).GetGameObject();
    Engine::TextLabel& status = Look::Label(line, kStatusFont, LevelLayoutStatus::Success, Engine::TextAnchor::MiddleLeft);
    status.SetWordWrap(false);
    status.SetRichTextEnabled(false); // the service's messages as sent
    status.SetColor(LevelLayoutStatus::Success);

    // These references point at the template's own parts. A copy of the row has to have them
    // remapped, which LocalLevelView::RemapReferences does, so a new part needs a line there too.
    auto& local = row.AddComponent<LocalLevelView>();
    local.m_selectToggle = toggle;
    local.m_loadLevelPanelText = name;
    local.m_statusText = status;
    local.m_uploadButton = RowButton(top, UploadCaption, 0.66f, 0.83f);
    local.m_patchButton = RowButton(top, PatchCaption, 0.83f, 1);
    local.m_uploadCommand = upload;
    local.m_patchCommand = patch;
    // Copied from the view at this moment, so Build has to set the field on the view before it
    // makes the templates; otherwise the rows would not refer to the input.
    local.m_bankIdField = view.m_bankIdField;
    local.m_gameServerView = view;
    return local;
}

// A single line without buttons or status. It takes the bank-id field from the view just as the
// local row does, and so needs it set there first.
RemoteLevelView& RemoteRowTemplate(Engine::Transform& templates, GameServerView& view) {
    GameObject& row = RowObject(templates, "RemoteLevel", RemoteRowHeight);
    auto& remote = row.AddComponent<RemoteLevelView>();
    remote.m_nameText = Caption("Name", row, "", 0.04f, 1, kRowFont);
    remote.m_bankIdField = view.m_bankIdField;
    return remote;
}

} // namespace

GameServerView& Build(GameObject& host, GameObject& buttons, float minX, float maxX,
                      Engine::Ref<EditorLevelConfigurationService> levels) {
    Engine::Button& open = DialogLook::ToolbarButton(buttons, OpenCaption, minX, maxX);

    GameObject& canvas = Look::Canvas("LevelLayoutsCanvas", nullptr, kSortingOrder);
    // The fixed sizes in this file are measured in units of this reference resolution, so they
    // scale with the window.
    if (auto scaler = canvas.GetComponent<Engine::CanvasScaler>())
        scaler->SetReferenceResolution({PanelLook::ReferenceWidth, PanelLook::ReferenceHeight});
    GameObject& panel = Look::Stretched("LevelLayoutsPanel", canvas.GetTransform(), {0, 0}, {kPanelMaxX, 1});
    Look::Shape(panel, nullptr, Look::Palette::Panel, true);

    GameObject& listing = Bar(panel, "Listing", 0);
    Caption("BankLabel", listing, BankIdLabel, 0, 0.12f);
    Engine::TextInputField& bankId = Input("BankId", listing, 0.12f, 0.3f);
    // Neighbours on a bar share an edge fraction, so widening one means moving the next. The
    // stretch from 0.8 to 0.84 is left free to set "Close" apart.
    Engine::Button& loadRemote = DialogLook::ToolbarButton(listing, LoadRemoteCaption, 0.3f, 0.52f);
    Engine::Button& uploadSelected = DialogLook::ToolbarButton(listing, UploadSelectedCaption, 0.52f, 0.8f);
    Engine::Button& close = DialogLook::ToolbarButton(listing, CloseCaption, 0.84f, 1);

    GameObject& filter = Bar(panel, "Filter", 1);
    Caption("SearchLabel", filter, SearchLabel, 0, 0.12f);
    Engine::TextInputField& search = Input("Search", filter, 0.12f, 0.5f);
    // Both anchors lie on the same fraction and the width is an offset, so the box stays RowHeight
    // wide whatever the width of the bar; its label begins 4 units to the right of it.
    GameObject& box = UiParts::Rect("SelectAll", filter.GetTransform(), {0.53f, 0}, {0.53f, 1}, {0, 0},
                                    {PanelLook::RowHeight, 0})
                          .GetGameObject();
    Engine::Toggle& selectAll = UiParts::CheckBox("CheckBox", box.GetTransform(), {0, 0}, {1, 1});
    GameObject& selectAllText = UiParts::Rect("SelectAllLabel", filter.GetTransform(), {0.53f, 0}, {0.8f, 1},
                                              {PanelLook::RowHeight + 4, 0}, {0, 0})
                                    .GetGameObject();
    Look::Label(selectAllText, PanelLook::FontSize, Look::Palette::Text, Engine::TextAnchor::MiddleLeft).SetText(SelectAllLabel);

    // Two bars of 46 with a gap of 4 after each take 100, so the headers span -108 to -134 and the
    // lists begin at -138. Another bar means raising the 2 here.
    const float headerTop = -8 - 2 * (kBarHeight + 4);
    GameObject& headers =
        UiParts::Rect("Headers", panel.GetTransform(), {0, 1}, {1, 1}, {8, headerTop - kHeaderHeight}, {-8, headerTop})
            .GetGameObject();
    Caption("LocalHeader", headers, "Journey levels", 0, kLocalListMaxX);
    Caption("RemoteHeader", headers, "Bank layouts", kLocalListMaxX, 1);
    const float listTop = headerTop - kHeaderHeight - 4;
    Engine::RectTransform& localList = List(panel, "LocalLevels", 0, kLocalListMaxX, listTop);
    Engine::RectTransform& remoteList = List(panel, "RemoteLevels", kLocalListMaxX, 1, listTop);

    // The view and the commands sit outside the panel, so switching the panel off does not
    // deactivate them.
    GameObject& object = GameObject::Create("LevelLayouts", &host.GetTransform());
    auto& loadLevels = object.AddComponent<LoadLevelsByBankId>();
    auto& upload = object.AddComponent<UploadLevelToGameServerCommand>();
    auto& patch = object.AddComponent<PatchLevelOnGameServerCommand>();
    // A configuration that does not load is passed on as a null pointer and the panel is built all
    // the same. The value is moved out of `config`, which must not be read afterwards.
    std::optional<GameServerConfig> config = GameServerConfig::LoadDefault();
    const LevelLayoutService service =
        LevelLayoutService::FromStart(config ? std::make_shared<const GameServerConfig>(std::move(*config)) : nullptr);
    // One service is assigned to all three commands, so that listing, upload and replace share the
    // same server settings.
    loadLevels.Service = service;
    upload.Service = service;
    patch.Service = service;

    auto& view = object.AddComponent<GameServerView>();
    view.m_openButton = open;
    view.m_closeButton = close;
    view.m_loadRemoteButton = loadRemote;
    view.m_uploadSelectedButton = uploadSelected;
    view.m_panel = Engine::Ref<GameObject>(&panel);
    // `levels` is moved from here; code added further down has to go through the view.
    view.m_levelConfigurationService = std::move(levels);
    view.m_localContainer = localList;
    view.m_remoteContainer = remoteList;
    view.m_bankIdField = bankId;
    view.m_loadLevelsByBankId = loadLevels;
    view.m_selectAllToggle = selectAll;
    view.m_searchField = search;
    // The callback asks the view on each call, so the replace command gets the layouts listed at
    // that time. It holds a checked Ref, and without a view it yields an empty list.
    const Engine::Ref<GameServerView> self(&view);
    patch.RemoteLevelViews = [self] { return self ? self->RemoteLevels() : std::vector<LoadedLevelModel>{}; };

    // Each list gets a holder of its own, because the two lists differ in width and a template has
    // to be as wide as the list it is copied into.
    view.m_localLevelTemplate = LocalRowTemplate(Templates(localList), view, upload, patch);
    view.m_remoteLevelTemplate = RemoteRowTemplate(Templates(remoteList), view);
    // Only the panel is hidden, while its canvas stays active; the open button lies in the toolbar
    // and remains in reach. The view keeps the panel in m_panel.
    panel.SetActive(false);
    return view;
}

} // namespace Client::LevelEditor::LevelLayoutsPanel
