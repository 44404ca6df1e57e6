#pragma once

#include <memory>
#include <string>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/TextGraphic.h"

// Small steps the card fills share.
namespace Client::Runtime::ShopCardParts {

// Shows or hides the object holding `label` (its parent; the label's own object at the root).
void SetParentActive(const Engine::Ref<Engine::TextLabel>& label, bool active);
void SetText(const Engine::Ref<Engine::TextLabel>& label, std::string text);
// The item picture through the application's downloader: none for an empty address or a
// failed download (logged).
Engine::Task<std::shared_ptr<Engine::Sprite>> DownloadItemImage(std::string url);

} // namespace Client::Runtime::ShopCardParts
