/*
 * Keeps property values in one map from property id to a value of varying type, and reads them
 * back by the type asked for. A getter falls back to a default when the id is absent or holds an
 * unsuitable type, so a lookup does not fail. Colours and four-component vectors can be read as
 * each other.
 */
#include "engine/Render/Material.h"

namespace Engine {

// The base is initialised before m_shader takes over the pointer, so the shader's name can still
// be read here.
Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : Object(name.empty() && shader ? shader->Name() : std::move(name)), m_shader(std::move(shader)) {}

// The copy has its own value map but shares the shader and the textures with the original.
Material::Material(const Material& other)
    : Object(other), m_shader(other.m_shader), m_renderQueue(other.m_renderQueue), m_values(other.m_values) {}

// The id is looked up on the first call and kept for later ones.
int Material::MainColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTextureId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

Color Material::GetColor(int id) const {
    auto it = m_values.find(id);
    if (it == m_values.end()) return Color::white;
    if (auto* c = std::get_if<Color>(&it->second)) return *c;
    if (auto* v = std::get_if<Vector4>(&it->second)) return {v->x, v->y, v->z, v->w};
    return Color::white;
}

float Material::GetFloat(int id) const {
    auto it = m_values.find(id);
    if (it == m_values.end()) return 0.0f;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return 0.0f;
}

Vector4 Material::GetVector(int id) const {
    auto it = m_values.find(id);
    if (it == m_values.end()) return {};
    if (auto* v = std::get_if<Vector4>(&it->second)) return *v;
    if (auto* c = std::get_if<Color>(&it->second)) return {c->r, c->g, c->b, c->a};
    return {};
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    auto it = m_values.find(id);
    if (it == m_values.end()) return nullptr;
    if (auto* t = std::get_if<TextureBinding>(&it->second)) return t->texture;
    return nullptr;
}

// Replaces the whole binding, so an element chosen earlier for this id is lost.
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) { m_values[id] = TextureBinding{std::move(texture)}; }

void Material::SetTexture(int id, std::shared_ptr<RenderTexture> texture, RenderTextureSubElement element) {
    m_values[id] = TextureBinding{std::move(texture), element};
}

RenderTextureSubElement Material::GetTextureElement(int id) const {
    auto it = m_values.find(id);
    if (it != m_values.end())
        if (auto* t = std::get_if<TextureBinding>(&it->second)) return t->element;
    return RenderTextureSubElement::Default;
}

} // namespace Engine
