#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector4.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture.h"

namespace Engine {

// A shader and the values of its properties, by property id. The main colour is "_Color"
// and the main texture "_MainTex". Reading a property that was never set gives the type's
// default (white for colours, none for textures, 0 for numbers).
class Material final : public Object {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    // A copy with its own identity (a renderer's own material is made this way).
    Material(const Material& other);

    static int MainColorId();
    static int MainTextureId();

    const std::shared_ptr<Shader>& GetShader() const noexcept { return m_shader; }
    void SetShader(std::shared_ptr<Shader> shader) { m_shader = std::move(shader); }
    int RenderQueue() const noexcept { return m_renderQueue; }
    void SetRenderQueue(int queue) noexcept { m_renderQueue = queue; }

    Color GetColor() const { return GetColor(MainColorId()); }
    void SetColor(Color color) { SetColor(MainColorId(), color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureId(), std::move(texture)); }

    bool HasProperty(int id) const { return m_values.count(id) != 0; }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetColor(int id, Color color) { m_values[id] = color; }
    void SetColor(std::string_view name, Color color) { SetColor(Shader::PropertyToID(name), color); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int id, float value) { m_values[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    Vector4 GetVector(int id) const;
    void SetVector(int id, Vector4 value) { m_values[id] = value; }
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }

    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    // Binds one surface of a render texture.
    void SetTexture(int id, std::shared_ptr<RenderTexture> texture, RenderTextureSubElement element);
    void SetTexture(std::string_view name, std::shared_ptr<RenderTexture> texture, RenderTextureSubElement element) {
        SetTexture(Shader::PropertyToID(name), std::move(texture), element);
    }
    // The surface bound with the texture (Default when bound without one).
    RenderTextureSubElement GetTextureElement(int id) const;

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    struct TextureBinding {
        std::shared_ptr<Texture> texture;
        RenderTextureSubElement element = RenderTextureSubElement::Default;
    };
    using Value = std::variant<float, Color, Vector4, TextureBinding>;

    std::shared_ptr<Shader> m_shader;
    int m_renderQueue = 2000;
    std::map<int, Value> m_values;
};

} // namespace Engine
