#include "packages/behaviortree-engine/Extensions/Bindings/SpriteRendererExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::SpriteRendererExtensions {

using ::Engine::Ref;
using ::Engine::SpriteRenderer;

namespace {
constexpr const char* kWhat = "sprite renderer";
}

StatePropertyPtr<std::shared_ptr<::Engine::Sprite>> SpriteAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<std::shared_ptr<::Engine::Sprite>>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.GetSprite(); },
        [](SpriteRenderer& o, std::shared_ptr<::Engine::Sprite> value) { o.SetSprite(std::move(value)); });
}

StatePropertyPtr<::Engine::Color> ColorAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<::Engine::Color>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.GetColor(); },
        [](SpriteRenderer& o, ::Engine::Color value) { o.SetColor(value); });
}

StatePropertyPtr<bool> FlipXAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<bool>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.FlipX(); },
        [](SpriteRenderer& o, bool value) { o.SetFlipX(value); });
}

StatePropertyPtr<bool> FlipYAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<bool>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.FlipY(); },
        [](SpriteRenderer& o, bool value) { o.SetFlipY(value); });
}

StatePropertyPtr<::Engine::Vector2> SizeAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<::Engine::Vector2>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.Size(); },
        [](SpriteRenderer& o, ::Engine::Vector2 value) { o.SetSize(value); });
}

StatePropertyPtr<::Engine::SpriteTileMode> TileModeAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<::Engine::SpriteTileMode>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.TileMode(); },
        [](SpriteRenderer& o, ::Engine::SpriteTileMode value) { o.SetTileMode(value); });
}

StatePropertyPtr<int> SortingOrderAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<int>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.SortingOrder(); },
        [](SpriteRenderer& o, int value) { o.SetSortingOrder(value); });
}

StatePropertyPtr<std::string> SortingLayerNameAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<std::string>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.SortingLayerName(); },
        [](SpriteRenderer& o, std::string value) { o.SetSortingLayerName(std::move(value)); });
}

StatePropertyPtr<std::shared_ptr<::Engine::Material>> SharedMaterialAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<std::shared_ptr<::Engine::Material>>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.SharedMaterial(); },
        [](SpriteRenderer& o, std::shared_ptr<::Engine::Material> value) { o.SetSharedMaterial(std::move(value)); });
}

StatePropertyPtr<std::vector<std::shared_ptr<::Engine::Material>>>
SharedMaterialsAsProperty(Arg<Ref<SpriteRenderer>> renderer) {
    return Detail::View<std::vector<std::shared_ptr<::Engine::Material>>>(
        std::move(renderer), kWhat, [](SpriteRenderer& o) { return o.SharedMaterials(); },
        [](SpriteRenderer& o, std::vector<std::shared_ptr<::Engine::Material>> value) {
            o.SetSharedMaterials(std::move(value));
        });
}

} // namespace BehaviorTree::Engine::SpriteRendererExtensions
