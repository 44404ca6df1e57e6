/*
 * Exposes an image's sprite, type, fill settings and layout sizes as properties that consult the
 * image at each access. The writable ones pair a getter and a setter through Detail::View, and the
 * layout sizes use Detail::Computed with a getter alone. No value is cached here, so a change made
 * directly on the image shows at the next read.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/ImageExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::ImageExtensions {

using ::Engine::Image;
using ::Engine::Sprite;

namespace {
constexpr const char* kWhat = "image";
}

// The setter takes its own shared_ptr and moves it on, so handing the sprite to the image costs no
// second reference count change.
StatePropertyPtr<std::shared_ptr<Sprite>> SpriteAsProperty(ImageArg image) {
    return Detail::View<std::shared_ptr<Sprite>>(
        std::move(image), kWhat, [](Image& i) { return i.GetSprite(); },
        [](Image& i, std::shared_ptr<Sprite> sprite) { i.SetSprite(std::move(sprite)); });
}

StatePropertyPtr<Image::Type> TypeAsProperty(ImageArg image) {
    return Detail::View<Image::Type>(
        std::move(image), kWhat, [](Image& i) { return i.GetType(); },
        [](Image& i, Image::Type type) { i.SetType(type); });
}

StatePropertyPtr<Image::FillMethod> FillMethodAsProperty(ImageArg image) {
    return Detail::View<Image::FillMethod>(
        std::move(image), kWhat, [](Image& i) { return i.GetFillMethod(); },
        [](Image& i, Image::FillMethod method) { i.SetFillMethod(method); });
}

// The amount is passed on as given and limited by the image, so a read after a write can differ
// from the number written.
StatePropertyPtr<float> FillAmountAsProperty(ImageArg image) {
    return Detail::View<float>(
        std::move(image), kWhat, [](Image& i) { return i.FillAmount(); },
        [](Image& i, float amount) { i.SetFillAmount(amount); });
}

ReadOnlyPropertyPtr<float> MinWidthAsProperty(ImageArg image) {
    return Detail::Computed<float>(std::move(image), kWhat, [](Image& i) { return i.MinWidth(); });
}

ReadOnlyPropertyPtr<float> MinHeightAsProperty(ImageArg image) {
    return Detail::Computed<float>(std::move(image), kWhat, [](Image& i) { return i.MinHeight(); });
}

ReadOnlyPropertyPtr<float> PreferredWidthAsProperty(ImageArg image) {
    return Detail::Computed<float>(std::move(image), kWhat, [](Image& i) { return i.PreferredWidth(); });
}

ReadOnlyPropertyPtr<float> PreferredHeightAsProperty(ImageArg image) {
    return Detail::Computed<float>(std::move(image), kWhat, [](Image& i) { return i.PreferredHeight(); });
}

} // namespace BehaviorTree::Engine::ImageExtensions
