#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardParts.h"

#include <exception>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Transform.h"
#include "packages/platform/Downloader/FileDownloader.h"

namespace Client::Runtime::ShopCardParts {

void SetParentActive(const Engine::Ref<Engine::TextLabel>& label, bool active) {
    if (!label) return;
    Engine::Transform* parent = label->GetTransform().Parent();
    (parent ? parent->GetGameObject() : label->GetGameObject()).SetActive(active);
}

void SetText(const Engine::Ref<Engine::TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

Engine::Task<std::shared_ptr<Engine::Sprite>> DownloadItemImage(std::string url) {
    if (url.empty()) co_return nullptr;
    std::shared_ptr<Engine::Sprite> sprite;
    try {
        sprite = co_await SolVendar::FileDownloader::Instance().DownloadSprite(url);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The shop item image {} could not be downloaded: {}", url, error.what());
    }
    co_return sprite;
}

} // namespace Client::Runtime::ShopCardParts
