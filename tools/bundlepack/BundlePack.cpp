/*
 * Builds a bundle in memory from a folder's bundle.json, derives the two kinds of manifest from
 * its serialized bytes, and lists the assets of a finished bundle file. Pack turns each listed
 * file into an entry by its kind and then loads the result once as a test, so a bundle that the
 * engine refuses is not returned. The engine reports load failures through its log, so Capturing
 * puts a temporary sink in place and hands the last error to the caller. Both Pack and List
 * register the record and template types first, so either can be called on its own.
 */
#include "tools/bundlepack/BundlePack.h"

#include <fstream>
#include <iterator>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetBundleManifest.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeComponents.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Templates/PiggyBankTemplateTypes.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Templates/SpecialOfferTemplateTypes.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManifest.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"
#include "packages/liveops/Popup/PopupComponents/PopupComponentTypes.h"

namespace Tools::BundlePack {
namespace {

// None means the file could not be opened; an empty file gives an empty vector. Binary mode keeps
// the bytes free of line-end conversion.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The last error the engine logged while `work` ran.
class LastError final : public Engine::ILogSink {
public:
    // A later error replaces an earlier one, and entries of other levels are dropped.
    void Write(const Engine::LogEntry& entry) override {
        if (entry.level == Engine::LogLevel::Error) message = entry.message;
    }
    std::string message;
};

// Swaps the log sink for the time of `work` and puts the previous one back afterwards. `error` is
// overwritten in any case, and becomes empty when nothing was logged.
template <typename F>
auto Capturing(std::string& error, F&& work) {
    auto sink = std::make_shared<LastError>();
    auto previous = Engine::Log::SetSink(sink);
    auto result = work();
    Engine::Log::SetSink(previous);
    error = sink->message;
    return result;
}

} // namespace

std::optional<Engine::BundleFile> Pack(const std::filesystem::path& folder, std::string& error) {
    Client::Runtime::ChapterAsset::RegisterRecordType();
    Client::Runtime::ThemeComponents::Register();
    SolVendar::LiveOpsSdk::PopupComponentTypes::Register();
    Client::Runtime::PiggyBankTemplateTypes::Register();
    Client::Runtime::SpecialOfferTemplateTypes::Register();
    const auto manifestBytes = ReadBytes(folder / "bundle.json");
    if (!manifestBytes) {
        error = "no bundle.json in " + folder.string();
        return std::nullopt;
    }
    Engine::BundleFile file;
    // Malformed JSON, a missing key or a value of the wrong type throws from the JSON library and
    // ends in the handler below, as do the errors thrown here, so the loop needs no checks for
    // them.
    try {
        const Engine::Json manifest = Engine::Json::parse(manifestBytes->begin(), manifestBytes->end());
        file.name = manifest.at("name").get<std::string>();
        for (const Engine::Json& asset : manifest.at("assets")) {
            Engine::BundleFile::Entry entry;
            entry.name = asset.at("name").get<std::string>();
            const std::string kindName = asset.at("kind").get<std::string>();
            const auto kind = Engine::Enum::Parse<Engine::BundleAssetKind>(kindName);
            if (!kind) throw std::runtime_error("unknown kind \"" + kindName + "\" of " + entry.name);
            entry.kind = *kind;
            const std::string fileName = asset.at("file").get<std::string>();
            const std::filesystem::path path = folder / fileName;
            // Only a plain file name passes. The test for two dots is a plain text search, so a
            // name such as "a..b.wav" is refused as well.
            if (fileName.empty() || fileName.find("..") != std::string::npos || fileName.find('/') != std::string::npos)
                throw std::runtime_error("the file of " + entry.name + " must lie in the folder");
            // A clip is decoded from WAV and encoded again in the bundle's own form, so the
            // payload is not the WAV file itself.
            if (*kind == Engine::BundleAssetKind::Clip) {
                const auto clip = Capturing(error, [&] { return Engine::AudioClip::LoadWav(path.string()); });
                // The message logged by the loader is preferred, and the path serves when it
                // logged none.
                if (!clip) throw std::runtime_error(error.empty() ? "cannot read " + path.string() : error);
                entry.payload = Engine::BundleFile::EncodeClip(*clip);
            } else {
                const auto bytes = ReadBytes(path);
                if (!bytes) throw std::runtime_error("cannot read " + path.string());
                // Image bytes go in unchanged and are not decoded at this point.
                if (*kind == Engine::BundleAssetKind::Image) {
                    entry.payload = *bytes;
                } else {
                    // Parsing and dumping drops the white space, so { "a": 1 } is stored as
                    // {"a":1}, and it also stops the packing on a file that is not JSON.
                    const std::string compact = Engine::Json::parse(bytes->begin(), bytes->end()).dump();
                    entry.payload.assign(compact.begin(), compact.end());
                }
            }
            file.entries.push_back(std::move(entry));
        }
        const std::vector<std::uint8_t> bytes = file.Serialize();
        // Loads the serialized bytes, not the entries, so the test covers what will be written to
        // disk. The bundle is unloaded within the lambda, and only the yes or no leaves it.
        const bool loads = Capturing(error, [&] {
            auto bundle = Engine::AssetBundle::LoadFromMemory(bytes, file.name);
            if (bundle) bundle->Unload(true);
            return bundle != nullptr;
        });
        // `error` already holds what the engine logged during the load.
        if (!loads) return std::nullopt;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
    // A load can succeed and still have logged an error, so the text is cleared to keep it empty
    // on success.
    error.clear();
    return file;
}

// The hash is taken over `bundleBytes` as given, so they must be the very bytes written as the
// bundle file. Serializing a changed bundle later would make the manifest wrong.
Engine::BundleFile ManifestFor(const Engine::BundleFile& bundle, const std::vector<std::uint8_t>& bundleBytes) {
    Engine::BundleFile manifest;
    manifest.name = bundle.name + ".manifest";
    const std::string record = Engine::AssetBundleManifest::ToRecordJson({{bundle.name, Engine::Hash128::Of(bundleBytes)}});
    manifest.entries.push_back({Engine::BundleAssetKind::Record, "AssetBundleManifest", {record.begin(), record.end()}});
    return manifest;
}

std::string TextManifestFor(const Engine::BundleFile& bundle, const std::vector<std::uint8_t>& bundleBytes) {
    return SolVendar::AssetBundles::ManifestTextFor(bundle.name,
                                                    std::string_view(reinterpret_cast<const char*>(bundleBytes.data()), bundleBytes.size()));
}

std::optional<std::vector<std::string>> List(const std::filesystem::path& path, std::string& error) {
    Client::Runtime::ChapterAsset::RegisterRecordType();
    Client::Runtime::ThemeComponents::Register();
    SolVendar::LiveOpsSdk::PopupComponentTypes::Register();
    Client::Runtime::PiggyBankTemplateTypes::Register();
    Client::Runtime::SpecialOfferTemplateTypes::Register();
    auto bundle = Capturing(error, [&] { return Engine::AssetBundle::LoadFromFile(path); });
    if (!bundle) return std::nullopt;
    // The names are collected into their own vector before the bundle is unloaded.
    std::vector<std::string> names = bundle->GetAllAssetNames();
    bundle->Unload(true);
    return names;
}

} // namespace Tools::BundlePack
