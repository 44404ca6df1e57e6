#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Net/WebClient.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/Resources.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/platform/Downloader/FileDownloader.h"
#include "tests/packages/platform/PlatformTest.h"
#include "tools/fakes/fileserver/FakeFileServer.h"

namespace SolVendar::Testing {

using namespace std::chrono_literals;

// A runtime in virtual time over a temporary persistent-data folder and resources folder, the
// fake file host on loopback serving a third folder, and the runtime's downloader. Frames of
// 100 ms run until a download completes (bounded in real time: the host answers in real time).
struct DownloaderTest : LoggerTest {
    DownloaderTest() {
        files.Start();
        SetDownloader({});
    }
    ~DownloaderTest() override { CloseDownloads(); }

    // The downloader closed and its last answers run out, once; a fixture whose members the
    // downloads reach calls it from its own tear-down, before they go.
    void CloseDownloads() {
        if (downloadsClosed) return;
        downloadsClosed = true;
        downloader->Close();
        Frames(20);
    }

    // A downloader with these options (folders and web client filled in) as the instance.
    void SetDownloader(FileDownloaderOptions options) {
        if (downloader) downloader->Close();
        downloader = std::make_shared<FileDownloader>(std::move(options));
        FileDownloader::SetInstance(downloader);
    }
    std::string CachePath(const std::string& url) { return downloader->LocalFilenameForUrl(url); }
    std::vector<std::filesystem::path> CacheFolderEntries() const {
        std::vector<std::filesystem::path> entries;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(data.path / "FileDownloader", error))
            entries.push_back(entry.path());
        return entries;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            web.Wait(2ms);
            driver.Step(1, 100ms);
        }
    }
    bool Until(const std::function<bool()>& done, std::chrono::seconds max = 10s) {
        const auto end = std::chrono::steady_clock::now() + max;
        while (!done() && std::chrono::steady_clock::now() < end) Frames(1);
        return done();
    }
    template <typename T>
    T Run(Engine::Task<T> task) {
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); })) << "the download never completed";
        if (!task.IsCompleted()) return T{};
        return task.Result();
    }

    TempFolder data;
    TempFolder resources;
    TempFolder served;
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::ScopedResourceCatalogue catalogue;
    Fakes::FakeFileServer files{served.path}; // outlives the runtime's web client
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, data.path, resources.path, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::WebClient& web = runtime.Local<Engine::WebClient>();
    std::shared_ptr<FileDownloader> downloader;
    bool downloadsClosed = false;
};

} // namespace SolVendar::Testing
