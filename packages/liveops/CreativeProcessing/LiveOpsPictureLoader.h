#pragma once

#include <memory>

#include "packages/liveops/CreativeProcessing/IPictureLoader.h"
#include "packages/liveops/Downloading/PictureDownloader.h"

namespace SolVendar::LiveOpsSdk {

// One download through the picture downloader: its texture on success, else null.
class LiveOpsPictureLoader final : public IPictureLoader {
public:
    explicit LiveOpsPictureLoader(std::shared_ptr<PictureDownloader> pictureDownloader);

    Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadPictureAsync(std::string url) override;

private:
    std::shared_ptr<PictureDownloader> m_pictureDownloader;
};

} // namespace SolVendar::LiveOpsSdk
