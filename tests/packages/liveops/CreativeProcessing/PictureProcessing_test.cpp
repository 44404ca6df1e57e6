/*
 * Runs creatives through a picture processor against a local test server and checks what ends up
 * in the model, in the pictures folder, in the request counts and in the log. Tests put PNGs on
 * the server, let Process build a model and run the processor to its end, then read the textures
 * back by element index. The processor is a member that tests replace to imitate a later run or to
 * set small byte bounds, while folder, server and logger stay the same. A replacement has to come
 * before the Process call it is meant to affect.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Io/AtomicFile.h"
#include "tests/packages/liveops/CreativeProcessing/CreativeProcessingTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

// Only the start of the line: the test appends the path of the picture's file, so the check names
// the very file that was read.
const char* const LoadedLine = "[SVDLiveOps][Pictures] Picture data loaded: ";

struct PictureProcessingTest : CreativeProcessingTest {
    // Returns only when processing has ended, so textures, files and log lines can be checked at
    // once. A texture has the index of its address in `pictures`.
    std::shared_ptr<CreativeModel> Process(const std::vector<std::string>& pictures) {
        auto model = ModelAt("OfferPopup", "/a/offer", pictures);
        Run(pictures_->ProcessCreativeModelAsync(model));
        return model;
    }
    // Dereferences the texture, so it needs one that is present. One pixel is enough to tell the
    // pictures apart, as each is made from a single colour.
    static Engine::Color PixelOf(const std::shared_ptr<Engine::Texture2D>& texture) { return texture->GetPixel(0, 0); }

    // Serves every Process call of a test until replaced, so bytes held by earlier models still
    // count against a bound shared by all creatives.
    std::shared_ptr<PictureCreativeModelProcessor> pictures_ = NewPictureProcessor();
};

TEST_F(PictureProcessingTest, APictureIsDownloadedOnceAndALaterRunServesItFromItsFile) {
    server.Put("/pictures/red.png", PngOf(Engine::Color::red, 8));
    const std::string url = Url("/pictures/red.png");
    const auto first = Process({url});
    ASSERT_NE(TextureOf(*first), nullptr);
    EXPECT_EQ(server.Count("/pictures/red.png"), 1u);
    EXPECT_TRUE(logger->Has("[SVDLiveOps][Pictures] Picture data not found in cache " + url + " and will be downloaded."));
    EXPECT_TRUE(logger->Has("[SVDLiveOps][Pictures] Picture data cached: " + PictureFile(url).string()));
    EXPECT_TRUE(std::filesystem::exists(PictureFile(url)));

    // A later run: a new cache over the same folder.
    pictures_ = NewPictureProcessor();
    // The first run's lines go, so the loaded line expected below can only come from the second
    // run.
    logger->lines.clear();
    const auto second = Process({url});
    // The server's count runs on from the start of the test, so a value still at 1 means the
    // second run sent no request.
    EXPECT_EQ(server.Count("/pictures/red.png"), 1u);
    EXPECT_TRUE(logger->Has(LoadedLine + PictureFile(url).string()));
    ASSERT_NE(TextureOf(*second), nullptr);
    EXPECT_EQ(TextureOf(*second)->Width(), 8);
    EXPECT_EQ(PixelOf(TextureOf(*second)), Engine::Color::red);
}

TEST_F(PictureProcessingTest, AddressesEndingInTheSameNameKeepTheirOwnFilesAndPictures) {
    server.Put("/a/image.png", PngOf(Engine::Color::red));
    server.Put("/b/image.png", PngOf(Engine::Color::blue));
    const std::string a = Url("/a/image.png"), b = Url("/b/image.png");
    // The first address stands twice: three elements are filled from two downloads, and the
    // repeated one must not add a request.
    const auto model = Process({a, b, a});
    EXPECT_EQ(server.Count("/a/image.png"), 1u);
    EXPECT_EQ(server.Count("/b/image.png"), 1u);
    EXPECT_NE(PictureFile(a), PictureFile(b));
    EXPECT_EQ(PixelOf(TextureOf(*model, 0)), Engine::Color::red);
    EXPECT_EQ(PixelOf(TextureOf(*model, 1)), Engine::Color::blue);
    EXPECT_EQ(PixelOf(TextureOf(*model, 2)), Engine::Color::red) << "the third picture comes from the first one's file";
    // Every file is a hash name inside the folder, whatever the address ends in.
    for (const std::string& url : {a, b, Url("/pictures/"), std::string("http://127.0.0.1/../../etc/passwd")}) {
        // Only the name is computed here, nothing is fetched. The last two addresses have an empty
        // last part and dots in the path, where a name cut from the address would be empty or lead
        // out of the folder.
        const auto name = LiveOpsPictureCache::PictureFileName(url);
        // 64 + 4 = 68 characters for each address, however long or short the address is.
        EXPECT_EQ(name.size(), 64u + 4u) << url;
        EXPECT_EQ(name.find('/'), std::string::npos) << url;
    }
    // Walks the folder itself, so a stray file left behind by the processing would show up too.
    for (const auto& entry : std::filesystem::directory_iterator(PicturesFolder()))
        EXPECT_TRUE(entry.path() == PictureFile(a) || entry.path() == PictureFile(b)) << entry.path();
}

TEST_F(PictureProcessingTest, ACachedFileThatNoLongerDecodesIsDeletedAndDownloadedAgain) {
    server.Put("/pictures/green.png", PngOf(Engine::Color::green));
    const std::string url = Url("/pictures/green.png");
    std::filesystem::create_directories(PicturesFolder());
    // Has to lie at the path the processor looks up, and before Process runs. The bytes begin as a
    // PNG does but hold no picture; the escape ends after 89 because P is no hex digit.
    ASSERT_TRUE(Engine::AtomicFile::Write(PictureFile(url), "\x89PNG truncated"));

    const auto model = Process({url});
    EXPECT_EQ(server.Count("/pictures/green.png"), 1u);
    // Comparing the whole list also shows that the new download added no error of its own.
    EXPECT_EQ(logger->errors, (std::vector<std::string>{"[SVDLiveOps][Pictures] Picture data in cache does not decode and is deleted: " +
                                                         PictureFile(url).string()}));
    ASSERT_NE(TextureOf(*model), nullptr);
    EXPECT_EQ(PixelOf(TextureOf(*model)), Engine::Color::green);
    // The file written again decodes.
    const auto stored = Engine::AtomicFile::Read(PictureFile(url));
    ASSERT_TRUE(stored.Ok());
    // The span only views the bytes of `stored`, which therefore has to live until the decoding is
    // done.
    EXPECT_NE(Engine::Texture2D::FromBytes(std::span(reinterpret_cast<const std::uint8_t*>(stored.content.data()), stored.content.size())),
              nullptr);
}

TEST_F(PictureProcessingTest, APictureThatCannotBeHadLeavesItsElementEmptyAndCachesNothing) {
    const std::string url = Url("/pictures/missing.png");
    // Nothing was put on the server under this address, so the download fails.
    const auto model = Process({url});
    EXPECT_EQ(TextureOf(*model), nullptr);
    EXPECT_FALSE(std::filesystem::exists(PictureFile(url)));
    EXPECT_EQ(logger->errors, (std::vector<std::string>{"[SVDLiveOps][Pictures] Picture data download failed: " + url}));
}

// Fault mended: the pictures of one creative were held whatever their decoded size (ten large
// pictures raised the process past 1.4 GB). Past the creative's bound a picture is released and
// logged, its element left empty; the creative is still processed.
TEST_F(PictureProcessingTest, PicturesPastTheCreativesBoundAreLeftOutAndLogged) {
    EXPECT_EQ(PictureCreativeModelProcessor::MaxCreativePictureBytes, std::int64_t{32} << 20);
    // A bound of two 32 x 32 pictures (4 KiB each) and a little more.
    pictures_ = NewPictureProcessor(9000);
    std::vector<std::string> urls;
    for (const char* name : {"/pictures/a.png", "/pictures/b.png", "/pictures/c.png"}) {
        server.Put(name, PngOf(Engine::Color::red, 32));
        urls.push_back(Url(name));
    }
    // 8 x 8 pixels take 256 bytes, and 8192 + 256 = 8448 still fits. It comes after the refused
    // picture to show that one refusal does not end the run.
    server.Put("/pictures/small.png", PngOf(Engine::Color::red, 8));
    urls.push_back(Url("/pictures/small.png"));
    const auto model = Process(urls);
    EXPECT_NE(TextureOf(*model, 0), nullptr);
    EXPECT_NE(TextureOf(*model, 1), nullptr);
    EXPECT_EQ(TextureOf(*model, 2), nullptr);
    EXPECT_NE(TextureOf(*model, 3), nullptr) << "a picture that still fits is kept";
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("Picture " + urls[2] + " of 32x32 pixels is left out"), std::string::npos) << logger->errors[0];
    EXPECT_TRUE(std::filesystem::exists(PictureFile(urls[2]))) << "cached for a creative it fits";
}

// The pictures of all creatives together have a bound of their own (each creative's alone let
// many creatives hold many times it): past it a picture is left out and logged, and a creative
// released (its pictures destroyed) gives its share back.
TEST_F(PictureProcessingTest, PicturesPastTheBoundOfAllCreativesAreLeftOutUntilACreativeIsReleased) {
    EXPECT_EQ(PictureCreativeModelProcessor::MaxPicturesBytes, std::int64_t{64} << 20);
    // Each creative may hold three 32 x 32 pictures (4 KiB each); all of them together three.
    pictures_ = std::make_shared<PictureCreativeModelProcessor>(
        logger, std::make_shared<LiveOpsPictureCache>(PicturesFolder(), logger),
        std::make_shared<LiveOpsPictureLoader>(std::make_shared<PictureDownloader>(logger, web)), 13000, 13000);
    std::vector<std::string> urls;
    for (const char* name : {"/pictures/a.png", "/pictures/b.png", "/pictures/c.png", "/pictures/d.png"}) {
        server.Put(name, PngOf(Engine::Color::red, 32));
        urls.push_back(Url(name));
    }
    const auto first = Process({urls[0], urls[1]});
    EXPECT_NE(TextureOf(*first, 0), nullptr);
    EXPECT_NE(TextureOf(*first, 1), nullptr);
    // Empty so far, so the single error counted further down belongs to the second creative.
    EXPECT_TRUE(logger->errors.empty());

    // The first creative holds 8192 bytes. Picture c brings the sum to 12288, and d would bring it
    // to 16384, though this creative alone would hold only 8192.
    const auto second = Process({urls[2], urls[3]});
    EXPECT_NE(TextureOf(*second, 0), nullptr);
    EXPECT_EQ(TextureOf(*second, 1), nullptr) << "the creative's own bound holds it, all creatives' does not";
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("Picture " + urls[3] + " of 32x32 pixels is left out: the pictures of all creatives would pass 13000 bytes"),
              std::string::npos)
        << logger->errors[0];

    // `first` is still in scope, so the share comes back through this call and not through the
    // model's destruction. 12288 - 8192 leaves 4096 for `second`, and the third creative's two
    // pictures bring the sum to 12288 again.
    pictures_->ReleaseCreativeModel(*first);
    const auto third = Process({urls[3], urls[0]});
    EXPECT_NE(TextureOf(*third, 0), nullptr) << "the released creative's share is back";
    EXPECT_NE(TextureOf(*third, 1), nullptr);
    // Still the one error from before: the third creative was refused nothing.
    EXPECT_EQ(logger->errors.size(), 1u);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
