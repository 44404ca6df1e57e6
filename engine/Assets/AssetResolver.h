#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class AudioClip;
class ObjectTemplate;
class Texture2D;

// What one asset of a bundle may point at: the bundle's other assets, by name. Each
// look-up gives null for a name the bundle does not hold as that kind (the caller logs).
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    virtual std::shared_ptr<ObjectTemplate> Template(std::string_view name) const = 0;
    virtual std::shared_ptr<AudioClip> Clip(std::string_view name) const = 0;
    virtual std::shared_ptr<Texture2D> Image(std::string_view name) const = 0;
};

// A resolver that holds nothing (checking a description alone).
class EmptyAssetResolver final : public AssetResolver {
public:
    std::shared_ptr<ObjectTemplate> Template(std::string_view) const override { return nullptr; }
    std::shared_ptr<AudioClip> Clip(std::string_view) const override { return nullptr; }
    std::shared_ptr<Texture2D> Image(std::string_view) const override { return nullptr; }
};

} // namespace Engine
