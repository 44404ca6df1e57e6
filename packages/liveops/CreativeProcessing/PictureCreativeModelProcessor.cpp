/*
 * Fills the picture elements of a creative with textures while keeping decoded memory under two
 * limits, one per creative and one across the creatives this processor served. Each picture is
 * looked up in the cache, downloaded on a miss, then measured by the `fits` step, which either
 * records it in m_handedOut or destroys it. Releasing a creative does not touch that list;
 * LiveBytes notices the destroyed textures the next time it counts.
 */
#include "packages/liveops/CreativeProcessing/PictureCreativeModelProcessor.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {
namespace {

ElementLayout<PictureLayoutValue>* PictureOf(const ElementLayoutPtr& element) noexcept {
    // A null element and an element with another kind of value both give null, which the callers
    // skip.
    return element ? dynamic_cast<ElementLayout<PictureLayoutValue>*>(element.get()) : nullptr;
}

} // namespace

PictureCreativeModelProcessor::PictureCreativeModelProcessor(std::shared_ptr<ILiveOpsLogger> logger,
                                                             std::shared_ptr<IPictureCache> pictureCache,
                                                             std::shared_ptr<IPictureLoader> pictureLoader,
                                                             std::int64_t maxCreativePictureBytes, std::int64_t maxPicturesBytes)
    : m_logger(std::move(logger)), m_pictureCache(std::move(pictureCache)), m_pictureLoader(std::move(pictureLoader)),
      m_maxCreativePictureBytes(maxCreativePictureBytes), m_maxPicturesBytes(maxPicturesBytes) {
    if (!m_logger || !m_pictureCache || !m_pictureLoader)
        throw Engine::ArgumentNullError("The picture processor needs a logger, a picture cache and a picture loader.");
}

Engine::Task<> PictureCreativeModelProcessor::ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> model) {
    if (!model || !model->Layout) co_return;
    // A copy of the element list: the model's layout may be replaced while a download runs.
    const std::vector<ElementLayoutPtr> elements = *model->Layout;
    // Bytes accepted in this call. It starts at zero for each run, so textures left in the layout
    // by an earlier run count toward the total of all creatives but not toward this creative's
    // limit.
    std::int64_t held = 0;
    // Whether `texture` fits what the creative's pictures may still hold; one that does not is
    // released at once.
    const auto fits = [&](const std::shared_ptr<Engine::Texture2D>& texture, const std::string& url) {
        // Widened before multiplying, so the product is computed in 64 bits. A 1024x1024 picture
        // counts 4,194,304 bytes: with the default 32 MiB, eight of them fit exactly and a ninth
        // is refused.
        const std::int64_t bytes = std::int64_t{texture->Width()} * std::int64_t{texture->Height()} * 4;
        const bool creativeFits = held + bytes <= m_maxCreativePictureBytes;
        // The shared total is counted afresh for each picture, because other creatives may have
        // been filled or released while a download was awaited. A refused picture adds nothing to
        // `held`, so a smaller one later in the layout can still fit.
        if (creativeFits && LiveBytes() + bytes <= m_maxPicturesBytes) {
            held += bytes;
            m_handedOut.push_back({texture, bytes});
            return true;
        }
        const std::string past = creativeFits ? "the pictures of all creatives would pass " + std::to_string(m_maxPicturesBytes)
                                              : "the creative's pictures would pass " + std::to_string(m_maxCreativePictureBytes);
        m_logger->LogError("[SVDLiveOps][Pictures] Picture " + LogText::Escaped(url) + " of " + std::to_string(texture->Width()) +
                           "x" + std::to_string(texture->Height()) + " pixels is left out: " + past + " bytes");
        if (!texture->IsDestroyed()) Engine::Object::DestroyImmediate(texture.get());
        return false;
    };
    for (const auto& element : elements) {
        auto* picture = PictureOf(element);
        if (!picture) continue;
        const std::string url = picture->Value.Url;
        // Null covers a missing, damaged or oversized cache file alike, and each leads to a
        // download. Every load decodes a new texture, so an address used by two elements counts
        // twice.
        if (auto texture = m_pictureCache->LoadTexture(url)) {
            if (fits(texture, url)) picture->Value.PictureTexture = std::move(texture);
            continue;
        }
        if (m_logger->Enabled())
            m_logger->Log("[SVDLiveOps][Pictures] Picture data not found in cache " + LogText::Escaped(url) + " and will be downloaded.");
        auto texture = co_await m_pictureLoader->LoadPictureAsync(url);
        // Without a texture there is nothing to cache or count, and the remaining elements still
        // get their turn.
        if (!texture) continue;
        // Cached whether it fits this creative or not: it is a picture within the download's bounds.
        m_pictureCache->CacheTexture(url, texture);
        if (fits(texture, url)) picture->Value.PictureTexture = texture;
    }
}

// Both tests are needed: after ReleaseCreativeModel the layout still holds its references, so
// lock() succeeds on a texture that is already destroyed. Pruning here also keeps the list from
// growing with dead entries.
std::int64_t PictureCreativeModelProcessor::LiveBytes() {
    std::erase_if(m_handedOut, [](const HandedOut& picture) {
        const std::shared_ptr<Engine::Texture2D> texture = picture.texture.lock();
        return !texture || texture->IsDestroyed();
    });
    std::int64_t bytes = 0;
    for (const HandedOut& picture : m_handedOut) bytes += picture.bytes;
    return bytes;
}

// The IsDestroyed test makes a second release of the same model harmless, since the destroyed
// textures are still referenced by the layout.
void PictureCreativeModelProcessor::ReleaseCreativeModel(const CreativeModel& model) {
    if (!model.Layout) return;
    for (const auto& element : *model.Layout)
        if (const auto* picture = PictureOf(element))
            if (const auto& texture = picture->Value.PictureTexture; texture && !texture->IsDestroyed())
                Engine::Object::DestroyImmediate(texture.get());
}

} // namespace SolVendar::LiveOpsSdk
