#pragma once

#include <memory>

#include "engine/Render/Sprite.h"
#include "engine/Ui/Image.h"
#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"

namespace SolVendar::LiveOpsSdk {

// A "picture" element: its downloaded texture as a sprite over the whole texture, pivot at
// the centre, on the image. The sprite is destroyed with the component.
class PictureComponent final : public BaseLiveOpsPopupElementComponent<PictureManifest, PictureLayoutValue> {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PictureComponent>(*this); }
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::Picture; }

    Engine::Ref<Engine::Image> Image;

protected:
    void PopulateInternal(const PictureLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ITime>&) override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(Image); }

private:
    std::shared_ptr<Engine::Sprite> m_sprite;
};

} // namespace SolVendar::LiveOpsSdk
