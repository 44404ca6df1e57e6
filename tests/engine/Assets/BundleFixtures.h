/*
 * Builds bundle files in memory for tests: each adding call appends one entry to the shared
 * BundleFile and returns the writer, so calls chain, and Bytes() serializes whatever has been
 * added so far.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/BundleFile.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Json/Json.h"

namespace Engine::Testing {

// Bundle files made in code.
struct BundleWriter {
    BundleFile file;

    explicit BundleWriter(std::string name) { file.name = std::move(name); }

    BundleWriter& Add(BundleAssetKind kind, std::string name, const std::string& text) {
        file.entries.push_back({kind, std::move(name), std::vector<std::uint8_t>(text.begin(), text.end())});
        return *this;
    }
    BundleWriter& Template(std::string name, const Json& description) {
        return Add(BundleAssetKind::Template, std::move(name), description.dump());
    }
    BundleWriter& Record(std::string name, const Json& record) { return Add(BundleAssetKind::Record, std::move(name), record.dump()); }
    BundleWriter& Clip(std::string name, int frames, int channels = 1, int frequency = 8000) {
        auto clip = AudioClip::Create(name, frames, channels, frequency);
        std::vector<float> data(static_cast<std::size_t>(frames * channels));
        // The samples are a repeating ramp of seven steps, from 0/7 - 0.5 = -0.5 up to 6/7 - 0.5 =
        // about 0.357, so they stay inside -1 to 1.
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<float>(i % 7) / 7.0f - 0.5f;
        clip->SetData(data, 0);
        // The name is moved only here, after Create has used it for the clip.
        file.entries.push_back({BundleAssetKind::Clip, std::move(name), BundleFile::EncodeClip(*clip)});
        return *this;
    }
    std::vector<std::uint8_t> Bytes() const { return file.Serialize(); }
};

} // namespace Engine::Testing
