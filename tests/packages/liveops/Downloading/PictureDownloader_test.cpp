/*
 * Checks that a picture download yields a texture, or fails after one attempt with one error line.
 * Download makes a short-lived PictureDownloader over the fixture's web client and runs its task
 * to the end; the PNG helpers craft data of real or merely claimed sizes to reach the size limits.
 * The downloader's own messages are read from logger, while refusals of oversized images are read
 * from the engine log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Render/PixelImage.h"
#include "packages/liveops/Downloading/PictureDownloader.h"
#include "tests/packages/liveops/Downloading/DownloadingTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Fakes::Answer;
using namespace std::chrono_literals;

std::string Png(int width, int height) {
    const auto bytes = Engine::ImageCodec::EncodePng(Engine::PixelImage(width, height, {10, 20, 30, 255}));
    return std::string(bytes.begin(), bytes.end());
}

// A 1x1 PNG whose header claims another size (the pixels are never read).
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string png = Png(1, 1);
    for (int i = 0; i < 4; ++i) {
        // In a PNG, width and height are big-endian 32-bit numbers at bytes 16 and 20, after the
        // 8-byte signature and the chunk's length and type. For 8192 the four bytes are 0, 0, 32,
        // 0.
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

struct PictureDownloaderTest : DownloadingTest {
    PictureWebRequest Download(const std::string& path, Engine::WebRequestLimits limits = {}) {
        PictureDownloader downloader(logger, web, limits);
        // Run finishes the task before the local downloader is destroyed.
        return Run(downloader.DownloadPictureAsync(Url(path)));
    }
};

TEST_F(PictureDownloaderTest, APictureBecomesATexture) {
    const PictureWebRequest request = Download("/pictures/coin.png");
    ASSERT_TRUE(request.Succeeded());
    EXPECT_EQ(request.texture->Width(), 8);
    EXPECT_EQ(request.texture->Height(), 8);
    // Compares the whole list, so an extra line fails too.
    EXPECT_EQ(logger->lines, std::vector<std::string>{"[SVDLiveOps][Pictures] Picture data downloaded: " + Url("/pictures/coin.png")});
    EXPECT_TRUE(logger->errors.empty());
}

// One attempt each; every failure gives the request back without a texture and one error line.
TEST_F(PictureDownloaderTest, AFailedPictureIsLoggedOnceAndNotRetried) {
    struct Case {
        const char* name;
        std::string path;
        Answer answer;
    };
    // Two sizes sit just past their limits: 4097 exceeds the side limit by one, and 2049 x 2048
    // pixels at 4 bytes make 16,785,408 bytes, 8,192 more than 16 MiB, with both sides under 4096.
    const std::vector<Case> cases = {
        {"404", "/missing.png", Answer::Reply(404, "")},
        {"not an image", "/text.png", Answer::Reply(200, "<html>", "text/html")},
        {"8192 x 8192 pixels", "/huge.png", Answer::Reply(200, PngClaiming(8192, 8192), "image/png")},
        {"wider than 4096 pixels", "/wide.png", Answer::Reply(200, Png(4097, 1), "image/png")},
        // Mended: a small file of many pixels decoded to up to 64 MiB (ten of them, 1.4 GB).
        {"over 16 MiB decoded", "/many.png", Answer::Reply(200, Png(2049, 2048), "image/png")},
        {"a cut answer", "/cut.png", Answer::DropMidReply(Png(8, 8).substr(0, 20), 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logger->errors.clear();
        // Set as the default answer, so a retry would get the same reply and raise the count
        // checked below.
        server.Http().Default("GET", c.path, c.answer);
        const PictureWebRequest request = Download(c.path);
        EXPECT_FALSE(request.Succeeded());
        EXPECT_EQ(logger->errors, std::vector<std::string>{"[SVDLiveOps][Pictures] Picture data download failed: " + Url(c.path)});
        EXPECT_EQ(server.Count(c.path), 1u);
    }
    EXPECT_TRUE(log->Contains("refused an image of 8192x8192 pixels"));
    EXPECT_TRUE(log->Contains("refused an image of 2049x2048 pixels"));
}

TEST_F(PictureDownloaderTest, APictureOfTheLargestSizeIsKept) {
    // One pixel wide, so the side limit is tested without nearing the limit on decoded bytes; the
    // maximum itself is allowed.
    server.Http().Default("GET", "/tall.png", Answer::Reply(200, Png(1, PictureDownloader::MaxPictureDimension), "image/png"));
    const PictureWebRequest request = Download("/tall.png");
    ASSERT_TRUE(request.Succeeded());
    EXPECT_EQ(request.texture->Height(), PictureDownloader::MaxPictureDimension);
}

TEST_F(PictureDownloaderTest, APictureThatNeverAnswersFailsAtItsTimeOut) {
    server.NeverAnswer("/stalled.png");
    Engine::WebRequestLimits limits;
    limits.totalTimeout = 200ms;
    // Measured in real time; 5 s leaves a slow machine ample room above the 200 ms limit.
    const auto began = std::chrono::steady_clock::now();
    const PictureWebRequest request = Download("/stalled.png", limits);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.response.result, Engine::WebResult::ConnectionError);
    EXPECT_EQ(logger->errors, std::vector<std::string>{"[SVDLiveOps][Pictures] Picture data download failed: " + Url("/stalled.png")});
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
