#include "engine/Assets/EngineAssetComponents.h"

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/TemplateFields.h"
#include "engine/Core/Errors.h"
#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/Texture.h"

namespace Engine::EngineAssetComponents {

void RegisterInto(AssetComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& renderer, const Json& fields,
                                                           const AssetResolver& resolver) {
        if (const auto polygon = fields.find("polygon"); polygon != fields.end()) {
            if (!polygon->is_object()) throw FormatError("\"polygon\" must be an object");
            const int sides = TemplateFields::Int(*polygon, "sides", 6);
            const float radius = TemplateFields::Float(*polygon, "radius", 0.5f);
            if (sides < 3 || sides > 64) throw FormatError("\"sides\" must be 3 to 64");
            if (!(radius > 0.0f) || radius > 1e6f) throw FormatError("\"radius\" must be above 0");
            renderer.SetSprite(Sprite::CreateRegularPolygon(sides, radius, TemplateFields::Float(*polygon, "startDegrees", 0.0f)));
        } else if (const auto sprite = fields.find("sprite"); sprite != fields.end()) {
            if (!sprite->is_string()) throw FormatError("\"sprite\" must name an image");
            std::shared_ptr<Texture2D> image = resolver.Image(sprite->get_ref<const std::string&>());
            if (!image) throw FormatError("no image \"" + sprite->get<std::string>() + "\" in the bundle");
            renderer.SetSprite(Sprite::Create(image, Rect{0, 0, static_cast<float>(image->Width()), static_cast<float>(image->Height())},
                                              {0.5f, 0.5f}));
        }
        renderer.SetColor(TemplateFields::ColorOf(fields, "color", Color::white));
        if (fields.contains("materialColor")) {
            auto material = std::make_shared<Material>(Shader::Find("Sprites/Default"));
            material->SetColor(TemplateFields::ColorOf(fields, "materialColor", Color::white));
            renderer.SetSharedMaterial(std::move(material));
        }
    });
}

} // namespace Engine::EngineAssetComponents
