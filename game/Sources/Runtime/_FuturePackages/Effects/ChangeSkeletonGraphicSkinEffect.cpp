/*
 * Applies a named skin to a skeleton graphic within the call, so the returned task is already
 * complete on both paths.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/ChangeSkeletonGraphicSkinEffect.h"

#include "engine/Core/Log.h"

namespace Effects {

::Engine::Task<> ChangeSkeletonGraphicSkinEffect::PlayAsync() {
    ::Engine::SkeletonGraphic* graphic = m_skeletonGraphic.Get();
    if (!graphic || m_skinName.empty()) {
        ::Engine::Log::Error("Fail to play ChangeSkeletonGraphicSkinEffect. Skeleton Graphic or Skin name is empty.");
        return ::Engine::Task<>::CompletedTask();
    }
    ::Engine::Skeleton& skeleton = graphic->Skeleton();
    skeleton.SetSkin(m_skinName);
    // Comes after SetSkin so the slots take the new skin's attachments, and before UpdateMesh so
    // the mesh shows them.
    skeleton.SetToSetupPose();
    graphic->UpdateMesh();
    return ::Engine::Task<>::CompletedTask();
}

} // namespace Effects
