#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "packages/liveops/CreativeProcessing/ICreativeModelProcessor.h"
#include "packages/liveops/CreativeProcessing/IPictureCache.h"
#include "packages/liveops/CreativeProcessing/IPictureLoader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// The pictures of a creative's "picture" elements, one at a time in layout order.
// - Each picture comes from the cache, else from the loader (logged "Picture data not found
//   in cache <url> and will be downloaded.") and is then cached; one the loader cannot get
//   leaves its element without a texture.
// - The pictures of one creative hold at most maxCreativePictureBytes decoded (4 bytes a
//   pixel), and the live pictures this processor handed to all creatives at most
//   maxPicturesBytes (a picture counts until it is destroyed or freed): a picture past either
//   is released, logged, and leaves its element without a texture.
// - ReleaseCreativeModel destroys every live picture texture of the layout (the references
//   stay in place).
// Between calls it holds only the list of pictures it handed out (weakly).
class PictureCreativeModelProcessor final : public ICreativeModelProcessor {
public:
    static constexpr std::int64_t MaxCreativePictureBytes = std::int64_t{32} << 20;
    static constexpr std::int64_t MaxPicturesBytes = std::int64_t{64} << 20;

    PictureCreativeModelProcessor(std::shared_ptr<ILiveOpsLogger> logger, std::shared_ptr<IPictureCache> pictureCache,
                                  std::shared_ptr<IPictureLoader> pictureLoader,
                                  std::int64_t maxCreativePictureBytes = MaxCreativePictureBytes,
                                  std::int64_t maxPicturesBytes = MaxPicturesBytes);

    Engine::Task<> ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> model) override;
    void ReleaseCreativeModel(const CreativeModel& model) override;

private:
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<IPictureCache> m_pictureCache;
    std::shared_ptr<IPictureLoader> m_pictureLoader;
    std::int64_t m_maxCreativePictureBytes;
    std::int64_t m_maxPicturesBytes;
    struct HandedOut {
        std::weak_ptr<Engine::Texture2D> texture;
        std::int64_t bytes = 0;
    };
    std::vector<HandedOut> m_handedOut;

    // The decoded bytes of the pictures handed out that are still alive (the others dropped).
    std::int64_t LiveBytes();
};

} // namespace SolVendar::LiveOpsSdk
