#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChapterLevelManager.h"
#include "tests/game/Sources/Runtime/Activities/GameServer/ConfigurationDownloadTest.h"

namespace Client::Runtime::Testing {

struct PackEntry {
    int from = 0;
    int to = 0;
    std::string hash;
    std::string path; // on the host
};

// The configuration host with chapter sets and packs, the real download cache and a
// settings store on a temporary persistent-data folder, and a manager over them.
struct ChapterSetWorld : ConfigurationDownloadWorld {
    // One pack line of level `number` (id "level_<number>").
    static std::string PackLine(int number, const std::string& id = {}) {
        const std::string levelId = id.empty() ? fmt::format("level_{}", number) : id;
        return fmt::format(R"({{"id":"{0}","bank_id":{1},"content_hash":"hash_{1}","valid_for_use":true,"position":{1},)"
                           R"("data":{{"Id":"{0}","Colors":["a","b"],"Field":{{"CellsString":["pos:0.0","pos:0.1"]}},)"
                           R"("TargetScore":{2},"MaxBlockSize":{3}}}}})",
                           levelId, number, number * 10, 5 + number % 3);
    }
    // Lines of levels from, from + 1, ... (`count` of them), each ended by a line feed.
    static std::string PackText(int from, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text.append(PackLine(from + i)).append("\n");
        return text;
    }
    // A set text: chapters of the given counts (ids 1, 2, ...; keys "theme_<id>"), packs as given.
    std::string SetText(int id, const std::vector<int>& chapterCounts, const std::vector<PackEntry>& packs) const {
        Engine::Json set = {{"id", id}, {"levels", Engine::Json::array()}, {"chapters", Engine::Json::array()}};
        for (const PackEntry& pack : packs)
            set["levels"].push_back({{"from", pack.from}, {"to", pack.to}, {"sha256", pack.hash}, {"file", host.Url(pack.path)}});
        for (std::size_t i = 0; i < chapterCounts.size(); ++i)
            set["chapters"].push_back({{"id", static_cast<int>(i) + 1},
                                       {"name", fmt::format("Chapter {}", i + 1)},
                                       {"levels_number", chapterCounts[i]},
                                       {"config", {{"ui_theme_asset_bundle_key", fmt::format("theme_{}", i + 1)}}},
                                       {"levels", Engine::Json::array()}});
        return set.dump();
    }
    // Publishes the set at `path` and a full pack file for every entry.
    void PublishSet(const std::string& path, int id, const std::vector<int>& chapterCounts,
                    const std::vector<PackEntry>& packs) {
        host.Publish(path, SetText(id, chapterCounts, packs));
        for (const PackEntry& pack : packs) host.Publish(pack.path, PackText(pack.from, pack.to - pack.from + 1));
    }

    template <typename T>
    T AwaitResult(Engine::Task<T> task) {
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); })) << "the task never completed";
        return task.Result();
    }
    void Await(Engine::Task<void> task) {
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); })) << "the task never completed";
        if (task.IsFaulted()) std::rethrow_exception(task.Exception());
    }

    std::shared_ptr<ZorvikGameChapterLevelManager> NewManager() {
        return std::make_shared<ZorvikGameChapterLevelManager>(nullptr, settings.get());
    }
    // Points the manager at a set on the host and tops up to `till`.
    void Update(ZorvikGameChapterLevelManager& target, const std::string& path, int till) {
        target.SetChaptersConfigUrl(host.Url(path));
        target.SetDownloadTillLevelNumber(till);
        Await(target.Update());
    }
};

} // namespace Client::Runtime::Testing
