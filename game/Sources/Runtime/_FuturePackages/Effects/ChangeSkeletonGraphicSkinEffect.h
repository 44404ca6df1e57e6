#pragma once

#include <memory>
#include <string>

#include "engine/Media/SkeletonAnimation.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Effects {

// Dresses a UI skeleton graphic in the skin m_skinName at once: sets the skin, resets the
// skeleton to its setup pose and rebuilds the graphic's mesh. Without the graphic or with an
// empty name it logs "Fail to play ChangeSkeletonGraphicSkinEffect. Skeleton Graphic or Skin
// name is empty." and changes nothing.
class ChangeSkeletonGraphicSkinEffect final : public PlayableEffect<> {
public:
    ::Engine::Ref<::Engine::SkeletonGraphic> m_skeletonGraphic;
    std::string m_skinName;

    ::Engine::Task<> PlayAsync() override;

    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<ChangeSkeletonGraphicSkinEffect>(*this);
    }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_skeletonGraphic); }
};

} // namespace Effects
