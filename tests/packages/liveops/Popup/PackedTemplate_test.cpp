/*
 * Takes popup templates written as JSON through a bundle file on disk and into a shown popup.
 * Valid data goes through the real packer, run as a child process, while malformed data is
 * serialized directly into a bundle so that the loader itself has to refuse it. Either file is
 * wrapped in a PackedTemplateFile and given to a creative, which loads it during Show. The tests
 * then check the popup or the failure, and that the bundle is released again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Assets/BundleFile.h"
#include "packages/liveops/Popup/PopupComponents/AppLinkButtonPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/PopupComponentTypes.h"
#include "tests/packages/liveops/Popup/PackedTemplateFile.h"
#include "tests/packages/liveops/Popup/PopupTest.h"
#include "tests/support/ChildProcess.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

// The internal names must match the layout elements in the show test below, and "offer" is what
// the shown popup later reports as its creative type.
constexpr const char* PopupJson = R"({"name": "OfferPopup",
    "components": [{"type": "LiveOpsPopupComponent", "creativeType": "offer"}],
    "children": [
        {"name": "Link", "components": [{"type": "AppLinkButtonPopupComponent", "internalName": "store_link",
                                         "description": "Opens the store", "button": ""}]},
        {"name": "Close", "components": [{"type": "CreativeCloseComponent", "internalName": "close"}]}]})";

struct PackedTemplate : PopupTest {
    // Templates name their component types as text, so the types are registered before any test
    // loads a template.
    PackedTemplate() { PopupComponentTypes::Register(); }

    void WriteText(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the packer reads it.
        std::ofstream(path) << text;
    }
    // Packs one template named "Offer" with the bundle packer; its exit code.
    int Pack(const std::string& templateJson, const std::filesystem::path& output) {
        const std::filesystem::path source = folder.path / "source";
        // The asset name must be "Offer", the popup name that the show looks up in the bundle.
        WriteText(source / "bundle.json", R"({"name": "offer_creative", "assets": [{"name": "Offer", "kind": "Template", "file": "popup.json"}]})");
        WriteText(source / "popup.json", templateJson);
        return Hexgame::Testing::RunChild(BUNDLEPACK, {source.string(), output.string()}).exitCode;
    }
    // A bundle file as a download may deliver it, unchecked by the packer.
    std::filesystem::path Unchecked(const std::string& templateJson) {
        Engine::BundleFile bundle;
        bundle.name = "offer_creative";
        bundle.entries.push_back({Engine::BundleAssetKind::Template, "Offer", std::vector<std::uint8_t>(templateJson.begin(), templateJson.end())});
        const auto bytes = bundle.Serialize();
        const std::filesystem::path path = folder.path / "unchecked.bundle";
        // Binary mode keeps the bytes as they are on every platform. Each call overwrites the same
        // file.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::shared_ptr<Creative> CreativeOver(const std::filesystem::path& bundle) {
        return MakeCreative(std::make_shared<PackedTemplateFile>(bundle));
    }
};

TEST_F(PackedTemplate, APackedTemplateIsShownFilledAndClosed) {
    const std::filesystem::path bundle = folder.path / "offer.bundle";
    // An assertion, because without a bundle the rest of the test would only report follow-on
    // failures.
    ASSERT_EQ(Pack(PopupJson, bundle), 0);
    Layout({std::make_shared<ElementLayout<AppLinkButtonLayoutValue>>("app_link_button", "store_link", AppLinkButtonLayoutValue{"x"}),
            CloseElement("close")});
    auto creative = CreativeOver(bundle);
    auto popup = Show(*creative);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(logger->errors.empty());
    EXPECT_EQ(popup->Type(), ManifestCreativeType::Offer);
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(ToJson(popup->GetLayout()), Engine::Json::parse(R"([
        {"internal_name": "store_link", "description": "Opens the store", "type": "app_link_button"},
        {"internal_name": "close", "description": "", "type": "creative_close"}])"));
    // The link is triggered first because closing takes the popup down; the trace then shows the
    // close click ahead of "Closed".
    InCopy<AppLinkButtonPopupComponent>(popup, "Link")->Trigger();
    InCopy<CreativeCloseComponent>(popup, "Close")->OnClose();
    EXPECT_EQ(*trace, (std::vector<std::string>{"Displayed", "store_link/app_link_button", "close/creative_close", "Closed"}));
    // The bundle is released during the close itself, while the copy is checked only after the
    // next frame.
    EXPECT_FALSE(creative->LiveOpsFile()->Loaded());
    Frames(1);
    EXPECT_FALSE(popup);
}

TEST_F(PackedTemplate, TheBundlePackerRefusesAnUnknownComponentType) {
    // The root component is a known type, which leaves "Script" as the reason for the non-zero
    // exit code.
    EXPECT_NE(Pack(R"({"components": [{"type": "LiveOpsPopupComponent"}, {"type": "Script", "code": "x"}]})",
                   folder.path / "refused.bundle"), 0);
}

// Templates stay data: anything but known component types with their fields, on a root that
// carries the popup component, fails the load and so the show, without a crash.
TEST_F(PackedTemplate, ATemplateThatIsNotPurePopupDataFailsTheShow) {
    const struct {
        const char* what;
        const char* json;
    } cases[] = {
        {"an unknown component type", R"({"components": [{"type": "LiveOpsPopupComponent"}], "children": [
            {"components": [{"type": "Script", "code": "OpenUrl"}]}]})"},
        {"an unknown field", R"({"components": [{"type": "LiveOpsPopupComponent", "onShow": "OpenUrl"}]})"},
        {"a mistyped field", R"({"components": [{"type": "CreativeCloseComponent", "internalName": 3}]})"},
        {"an unknown creative type", R"({"components": [{"type": "LiveOpsPopupComponent", "creativeType": "script"}]})"},
        {"no popup component on the root", R"({"children": [{"components": [{"type": "LiveOpsPopupComponent"}]}]})"},
    };
    for (const auto& c : cases) {
        // Both logs are emptied for each case, so the exact counts below belong to that case
        // alone.
        logger->errors.clear();
        log->Clear();
        EXPECT_FALSE(Show(*CreativeOver(Unchecked(c.json)))) << c.what;
        EXPECT_EQ(logger->errors, (std::vector<std::string>{"[SVDLiveOps] Failed to instantiate popup \"Offer\""})) << c.what;
        EXPECT_EQ(log->ExceptionCount(), 1u) << c.what;
        // Runs a frame for objects whose destruction was requested. In the last case the template
        // is instantiated before its root is found to lack the popup component.
        Frames(1);
        // A failed load unloads its bundle before passing the exception on, so none may remain for
        // the next case.
        EXPECT_TRUE(Engine::AssetBundle::GetAllLoadedAssetBundles().empty()) << c.what;
    }
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
