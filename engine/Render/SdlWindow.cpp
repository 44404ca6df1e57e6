/*
 * Opens a desktop window and turns draw lists into pixels in it. Draw clears the window, limits
 * the viewport to the frame and passes each command to a helper in Impl, which holds the SDL
 * handles and the caches of fonts, images and text textures. Draw lists measure y from the bottom
 * and SDL from the top, so the helpers take the frame's height and flip y. At its end Draw sweeps
 * the caches. Pixels have to be read after Draw and before Present, the order that Render and
 * Screenshot keep.
 */
#include "engine/Render/SdlWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

// Successful AcquireSdlVideo calls not yet released. The first one starts SDL video and SDL_ttf,
// the last release stops both. A plain int is enough because windows belong to the main thread.
int g_sdlUsers = 0;

bool AcquireSdlVideo() {
    if (g_sdlUsers == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error("Window: SDL video did not start: {}", SDL_GetError());
            return false;
        }
        if (TTF_Init() != 0) {
            Log::Error("Window: SDL_ttf did not start: {}", TTF_GetError());
            // Undo the video start, so that a failed call leaves nothing running and the count at
            // 0.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
    }
    ++g_sdlUsers;
    return true;
}

void ReleaseSdlVideo() {
    if (--g_sdlUsers == 0) {
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

SDL_Color ToSdl(Color c) {
    Color32 b = c;
    return {b.r, b.g, b.b, b.a};
}

} // namespace

// Counts how many whole multiples of the shape fit. A usable 1920x1040 with shape 9:16 gives 1040
// * 9 / 10 = 936, 936 / 16 = 58 by height and 1920 / 9 = 213 by width, so 58 units and a 522x928
// window. The product is taken in long long so it cannot overflow.
WindowSize FitWindowToDisplay(WindowSize usable, int shapeWidth, int shapeHeight) {
    // A shape without a positive side would divide by zero below; the whole usable area is
    // returned instead.
    if (shapeWidth <= 0 || shapeHeight <= 0) return usable;
    int units = static_cast<int>(static_cast<long long>(usable.height) * 9 / 10 / shapeHeight);
    units = std::min(units, usable.width / shapeWidth);
    units = std::max(units, 1);
    return {shapeWidth * units, shapeHeight * units};
}

// Owns all SDL resources of one window. Create it only after AcquireSdlVideo has succeeded,
// because the destructor calls ReleaseSdlVideo in every case, even when the window or renderer was
// never made.
struct SdlWindow::Impl {
    SdlWindowOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::map<int, TTF_Font*> fonts; // by pixel size
    // Set by the first font size that fails to open. No further size is tried after that, so the
    // error is logged once per window; sizes opened earlier still work.
    bool fontMissing = false;

    struct ImageEntry {
        // Weak, so the cache does not keep an image alive; PurgeImages drops the texture once the
        // image is gone.
        std::weak_ptr<const PixelImage> owner;
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<const PixelImage*, ImageEntry> images;

    // The colour is not part of the key: text is rendered in white and tinted when drawn, so one
    // texture serves every colour.
    struct TextKey {
        std::string text;
        int size;
        int wrap;
        bool operator<(const TextKey& o) const {
            return std::tie(size, wrap, text) < std::tie(o.size, o.wrap, o.text);
        }
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        // Starts true so that a new entry survives the EndFrameTexts of the frame that made it.
        bool used = true;
    };
    // Text hands out pointers to these entries. A std::map keeps them valid while others are
    // inserted, until EndFrameTexts erases them.
    std::map<TextKey, TextEntry> texts;
    std::optional<std::string> pendingScreenshot;

    // The order matters: textures go before their renderer, the renderer before its window, and
    // fonts before ReleaseSdlVideo, which may shut down SDL_ttf.
    ~Impl() {
        for (auto& [_, e] : images) SDL_DestroyTexture(e.texture);
        for (auto& [_, e] : texts) SDL_DestroyTexture(e.texture);
        for (auto& [_, f] : fonts) TTF_CloseFont(f);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        ReleaseSdlVideo();
    }

    WindowSize Output() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return {w, h};
    }

    // Worked out afresh on each call, so a resized window needs no extra step. With aspect 0.5625
    // and a 1920x1080 output, the full width would need a height of 3413, so the height becomes
    // 1080, the width 608 (607.5 rounded) and x (1920 - 608) / 2 = 656.
    SdlWindow::FrameRect Frame() const {
        WindowSize out = Output();
        if (options.aspect <= 0.0f || out.width <= 0 || out.height <= 0) return {0, 0, out.width, out.height};
        int w = out.width, h = static_cast<int>(std::lround(out.width / options.aspect));
        if (h > out.height) {
            h = out.height;
            w = std::min(out.width, static_cast<int>(std::lround(out.height * options.aspect)));
        }
        // An extreme aspect can round a side down to 0; the frame keeps at least one pixel each
        // way.
        w = std::max(w, 1);
        h = std::max(h, 1);
        return {(out.width - w) / 2, (out.height - h) / 2, w, h};
    }

    int Height() const { return Frame().height; }

    // Opens each whole pixel size once and keeps it until the window closes. 14.4 uses the font of
    // size 14; sizes outside 1 to 512 are clamped.
    TTF_Font* Font(float fontSize) {
        int size = std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512);
        auto it = fonts.find(size);
        if (it != fonts.end()) return it->second;
        if (fontMissing) return nullptr;
        TTF_Font* font = TTF_OpenFont(options.fontPath.c_str(), size);
        if (!font) {
            Log::Error("Window: cannot open font '{}': {}", options.fontPath, TTF_GetError());
            fontMissing = true;
            return nullptr;
        }
        fonts.emplace(size, font);
        return font;
    }

    // Returns the cached texture of an image or makes one. The cache goes by object, not content:
    // pixels changed in place after the first upload are not uploaded again.
    SDL_Texture* Upload(const std::shared_ptr<const PixelImage>& image) {
        auto it = images.find(image.get());
        if (it != images.end()) {
            // The address alone is not proof: a new image can be allocated where a freed one was.
            // Only when the weak owner still locks to this very image is the texture its own;
            // otherwise it is stale and replaced.
            if (it->second.owner.lock() == image) return it->second.texture;
            SDL_DestroyTexture(it->second.texture);
            images.erase(it);
        }
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
        if (!texture) {
            Log::Error("Window: cannot upload a {}x{} image: {}", image->width, image->height, SDL_GetError());
            return nullptr;
        }
        // The last argument is the length of a row in bytes: four per RGBA pixel, with no padding
        // between rows.
        SDL_UpdateTexture(texture, nullptr, image->pixels.data(), image->width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        images[image.get()] = {image, texture};
        return texture;
    }

    void PurgeImages() {
        for (auto it = images.begin(); it != images.end();) {
            if (it->second.owner.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = images.erase(it);
            } else {
                ++it;
            }
        }
    }

    // With wrap above 0 lines break at that pixel width; 0 renders one unwrapped line. Failures
    // are not cached, so the same text is tried again at its next draw.
    TextEntry* Text(const std::string& text, float fontSize, int wrap) {
        TextKey key{text, static_cast<int>(std::lround(fontSize)), wrap};
        auto it = texts.find(key);
        if (it != texts.end()) {
            it->second.used = true;
            return &it->second;
        }
        TTF_Font* font = Font(fontSize);
        if (!font) return nullptr;
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrap)
                                        : TTF_RenderUTF8_Blended(font, text.c_str(), white);
        if (!surface) return nullptr;
        TextEntry entry;
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.w = surface->w;
        entry.h = surface->h;
        SDL_FreeSurface(surface);
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        return &texts.emplace(std::move(key), entry).first->second;
    }

    // Runs before every command, since SDL keeps a clip until it is changed: a command without one
    // has to clear its predecessor's. The y flip puts a clip with yMax 300 at y 980 in a frame
    // 1280 high.
    void SetClip(const DrawCommand& c, int height) {
        if (!c.clip) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        const Rect& r = *c.clip;
        SDL_Rect clip{static_cast<int>(std::floor(r.xMin())), static_cast<int>(std::floor(height - r.yMax())),
                      static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
        if (clip.w <= 0 || clip.h <= 0) clip = {0, 0, 0, 0};
        SDL_RenderSetClipRect(renderer, &clip);
    }

    // A textured rectangle (rotated or not) whose corners carry the corners of a texture
    // rectangle is copied with the renderer's own scaling, which samples texels exactly.
    bool CopyRectangle(const DrawCommand& c, SDL_Texture* texture, int height) {
        if (c.points.size() != 4 || c.uvs.size() != 4) return false;
        // The points have to come in this order: bottom left, top left, top right, bottom right.
        // Any false below sends the shape back to FillPolygon, which draws it as triangles.
        const Vector2 bl = c.points[0], tl = c.points[1], tr = c.points[2], br = c.points[3];
        Vector2 across = br - bl, up = tl - bl;
        float w = across.magnitude(), h = up.magnitude();
        if (w < 1e-3f || h < 1e-3f) return false;
        // Dividing the dot product by w * h gives the cosine of the corner angle, so the tolerance
        // is the same for small and large shapes.
        if (std::fabs(Vector2::Dot(across, up)) > 1e-3f * w * h) return false;
        if ((tr - (tl + across)).magnitude() > 1e-2f) return false;
        const Vector2 uvBl = c.uvs[0], uvTl = c.uvs[1], uvTr = c.uvs[2], uvBr = c.uvs[3];
        // Each side has to keep one u or one v. Texture coordinates turned by 90 degrees fail
        // here, as the copy can mirror its source but not turn it.
        if (uvBl.x != uvTl.x || uvBr.x != uvTr.x || uvBl.y != uvBr.y || uvTl.y != uvTr.y) return false;
        float u0 = std::min(uvBl.x, uvBr.x), u1 = std::max(uvBl.x, uvBr.x);
        float v0 = std::min(uvBl.y, uvTl.y), v1 = std::max(uvBl.y, uvTl.y);
        const int tw = c.image->width, th = c.image->height;
        // v runs up while texture rows run down. For an image 100 high, v from 0.5 to 0.75 gives y
        // = (1 - 0.75) * 100 = 25 and a height of 25.
        SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround((1.0f - v1) * th)),
                     static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
        // True means handled: a source that rounds to no texels draws nothing, and the triangle
        // path is not tried.
        if (src.w <= 0 || src.h <= 0) return true;
        Vector2 center = (bl + tr) * 0.5f;
        // The rectangle as it would lie unrotated around its centre; SDL then turns it about that
        // centre, because no other pivot is passed.
        SDL_FRect dst{center.x - w * 0.5f, height - center.y - h * 0.5f, w, h};
        // SDL takes degrees clockwise, atan2 gives radians counter-clockwise with y up, hence the
        // minus and the factor 180 / pi. A bottom edge pointing straight up gives -90.
        double angle = -std::atan2(across.y, across.x) * 57.29577951308232;
        int flip = SDL_FLIP_NONE;
        // The source rectangle was sorted to have a positive size, which loses mirrored
        // coordinates; the flip flags bring them back.
        if (uvBl.x > uvBr.x) flip |= SDL_FLIP_HORIZONTAL;
        if (uvBl.y > uvTl.y) flip |= SDL_FLIP_VERTICAL;
        Color32 color = c.color;
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        // The tint is state of the cached texture, not of this one draw, so it is put back to
        // neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return true;
    }

    // Draws a textured rectangle by exact copy if CopyRectangle accepts it, anything else as
    // triangles. Without an image, with a failed upload or with a uv count that differs from the
    // point count, the shape is filled in its plain colour.
    void FillPolygon(const DrawCommand& c, int height) {
        if (c.points.size() < 3) return;
        SDL_Texture* texture = c.image && !c.image->empty() ? Upload(c.image) : nullptr;
        bool textured = texture && c.uvs.size() == c.points.size();
        if (textured && CopyRectangle(c, texture, height)) return;
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(c.points.size());
        SDL_Color color = ToSdl(c.color);
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            SDL_Vertex v{};
            v.position = {c.points[i].x, height - c.points[i].y};
            v.color = color;
            if (textured) v.tex_coord = {c.uvs[i].x, 1.0f - c.uvs[i].y};
            vertices.push_back(v);
        }
        std::vector<int> indices;
        // A fan around point 0, which is right only for convex shapes. Four points give the
        // triangles 0 1 2 and 0 2 3.
        for (int i = 1; i + 1 < static_cast<int>(c.points.size()); ++i) {
            indices.push_back(0);
            indices.push_back(i);
            indices.push_back(i + 1);
        }
        SDL_RenderGeometry(renderer, textured ? texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }

    // Draws each segment as its own quad with square ends and no joins. From (0,0) to (10,0) at
    // width 4, n is (0,2) and the corners are (0,-2), (0,2), (10,2), (10,-2). Lines are at least
    // one pixel thick.
    void DrawLine(const DrawCommand& c, int height) {
        float half = std::max(0.5f, c.lineWidth * 0.5f);
        for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
            Vector2 a = c.points[i], b = c.points[i + 1];
            Vector2 d = (b - a).normalized();
            Vector2 n{-d.y * half, d.x * half};
            DrawCommand quad;
            quad.points = {a - n, a + n, b + n, b - n};
            quad.color = c.color;
            FillPolygon(quad, height);
        }
    }

    void DrawText(const DrawCommand& c, int height) {
        if (c.text.empty()) return;
        Rect box = c.Bounds();
        // Never below 1, because Text takes 0 as "do not wrap".
        int wrap = std::max(1, static_cast<int>(std::lround(box.width)));
        TextEntry* entry = Text(c.text, c.fontSize, wrap);
        if (!entry) return;
        float x = box.xMin(), yTop = box.yMax();
        // The alignment counts in rows of three: left, centre, right within top, middle, bottom.
        // Value 5 is column 2, row 1: right, middle. Text larger than its box runs over the edge;
        // only the command's clip cuts it.
        int column = static_cast<int>(c.alignment) % 3, row = static_cast<int>(c.alignment) / 3;
        if (column == 1) x += (box.width - entry->w) * 0.5f;
        if (column == 2) x += box.width - entry->w;
        float top = height - yTop; // SDL y of the box's top edge
        if (row == 1) top += (box.height - entry->h) * 0.5f;
        if (row == 2) top += box.height - entry->h;
        Color32 color = c.color;
        // No reset is needed here: text textures are drawn only by this method, which sets the
        // tint each time.
        SDL_SetTextureColorMod(entry->texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(entry->texture, color.a);
        SDL_FRect dst{x, top, static_cast<float>(entry->w), static_cast<float>(entry->h)};
        SDL_RenderCopyF(renderer, entry->texture, nullptr, &dst);
    }

    // Drops the texts that the Draw just finished did not use and clears the mark on the rest for
    // the next one. A text left out of a single Draw is therefore rendered anew when it returns.
    void EndFrameTexts() {
        for (auto it = texts.begin(); it != texts.end();) {
            if (!it->second.used) {
                SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                it->second.used = false;
                ++it;
            }
        }
    }
};

bool SdlWindow::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
    // SDL counts starts per subsystem, so this pair does not shut down video for a window that is
    // already open.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowOptions& options) {
    if (!AcquireSdlVideo()) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    int width = options.width, height = options.height;
    SDL_Rect usable{};
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The shape of width x height in its smallest whole numbers: 9:16 for 720x1280.
        const int divisor = std::max(std::gcd(std::max(width, 1), std::max(height, 1)), 1);
        WindowSize fitted = FitWindowToDisplay({usable.w, usable.h}, std::max(width, 1) / divisor,
                                               std::max(height, 1) / divisor);
        width = fitted.width;
        height = fitted.height;
    }
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, flags);
    if (!impl->window) {
        Log::Error("Window: cannot open a {}x{} window: {}", width, height, SDL_GetError());
        return nullptr; // Impl's destructor releases SDL
    }
    Uint32 rendererFlags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, rendererFlags);
    // Without an accelerated renderer the window falls back to software, here without waiting for
    // vertical sync.
    if (!impl->renderer && !options.software) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Log::Error("Window: no renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs that to delete it.
SdlWindow::~SdlWindow() = default;

int SdlWindow::Width() const { return m_impl->Frame().width; }

int SdlWindow::Height() const { return m_impl->Height(); }

SdlWindow::FrameRect SdlWindow::Frame() const { return m_impl->Frame(); }

WindowSize SdlWindow::DrawableSize() const { return m_impl->Output(); }

WindowSize SdlWindow::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_impl->window, &w, &h);
    return {w, h};
}

void SdlWindow::Resize(int width, int height) { SDL_SetWindowSize(m_impl->window, width, height); }

// Opens the 14 pixel font if it is not cached yet, so the first call can log an error and set
// fontMissing.
bool SdlWindow::FontLoaded() const { return m_impl->Font(14.0f) != nullptr; }

void SdlWindow::Draw(const DrawList& list) {
    SDL_Renderer* r = m_impl->renderer;
    // Bars black, then the frame in the list's clear colour; drawing is relative to the frame.
    SDL_RenderSetViewport(r, nullptr);
    // SDL keeps viewport and clip between frames; both are lifted so that the clear starts from
    // the whole window.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const FrameRect frame = m_impl->Frame();
    const SDL_Rect viewport{frame.x, frame.y, frame.width, frame.height};
    SDL_RenderSetViewport(r, &viewport);
    SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
    // Written without blending, so a translucent clear colour does not mix with the black beneath.
    // SDL_RenderClear would ignore the viewport and paint the bars too; the fill stays inside the
    // frame.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(r, nullptr);
    // Flat polygons and lines have no texture and take the renderer's blend mode, so translucent
    // ones depend on this.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    int height = frame.height;
    for (const DrawCommand& c : list.commands) {
        m_impl->SetClip(c, height);
        switch (c.kind) {
        case DrawCommand::Kind::Polygon: m_impl->FillPolygon(c, height); break;
        case DrawCommand::Kind::Line: m_impl->DrawLine(c, height); break;
        case DrawCommand::Kind::Text: m_impl->DrawText(c, height); break;
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    m_impl->EndFrameTexts();
    m_impl->PurgeImages();
}

namespace {

// `area` in pixels of the whole drawable area; the viewport is kept.
PixelImage ReadArea(SDL_Renderer* renderer, const SDL_Rect& area) {
    PixelImage image(area.w, area.h);
    if (image.empty()) return image;
    SDL_Rect previous;
    SDL_RenderGetViewport(renderer, &previous);
    // Lifted for the read so that `area` counts from the window's corner and can take in the bars;
    // restored before the result is checked, so on failure too.
    SDL_RenderSetViewport(renderer, nullptr);
    int result = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    SDL_RenderSetViewport(renderer, &previous);
    if (result != 0) {
        Log::Error("Window: cannot read pixels: {}", SDL_GetError());
        return {};
    }
    return image;
}

} // namespace

PixelImage SdlWindow::ReadPixels() const {
    const FrameRect frame = m_impl->Frame();
    return ReadArea(m_impl->renderer, {frame.x, frame.y, frame.width, frame.height});
}

PixelImage SdlWindow::ReadWindowPixels() const {
    const WindowSize out = m_impl->Output();
    return ReadArea(m_impl->renderer, {0, 0, out.width, out.height});
}

void SdlWindow::Present() { SDL_RenderPresent(m_impl->renderer); }

void SdlWindow::Render(const DrawList& list) {
    Draw(list);
    if (m_impl->pendingScreenshot) {
        // Read before Present, after which the back buffer's contents are no longer defined. The
        // request is cleared even if writing fails, so it is not repeated.
        ImageCodec::WritePngFile(*m_impl->pendingScreenshot, ReadPixels());
        m_impl->pendingScreenshot.reset();
    }
    Present();
}

void SdlWindow::RequestScreenshot(std::string path) { m_impl->pendingScreenshot = std::move(path); }

// Presents before encoding the PNG, so the window does not wait for the file. A pending
// RequestScreenshot is left for the next Render.
bool SdlWindow::Screenshot(const DrawList& list, const std::string& path) {
    Draw(list);
    PixelImage pixels = ReadPixels();
    Present();
    return !pixels.empty() && ImageCodec::WritePngFile(path, pixels);
}

// Sets relative mode, grab and visibility on every call, so changing from one lock state to
// another needs no undo step. Locked hides the cursor whatever `visible` says.
void SdlWindow::ApplyCursor(bool visible, CursorLockMode lockState) {
    const bool locked = lockState == CursorLockMode::Locked;
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked)
        Log::Warning("Window: the cursor cannot be locked: {}", SDL_GetError());
    SDL_SetWindowGrab(m_impl->window, lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible && !locked ? SDL_ENABLE : SDL_DISABLE);
}

SdlWindow::CursorReport SdlWindow::ReportCursor() const {
    return {SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE, SDL_GetRelativeMouseMode() == SDL_TRUE,
            SDL_GetWindowGrab(m_impl->window) == SDL_TRUE};
}

// Measures one unwrapped line. Without a usable font it estimates half the font size per byte:
// "abcd" at 20 gives 40x20, and a character of two UTF-8 bytes counts twice.
Vector2 SdlWindow::MeasureText(const std::string& text, float fontSize) const {
    TTF_Font* font = m_impl->Font(fontSize);
    int w = 0, h = 0;
    if (font && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) return {static_cast<float>(w), static_cast<float>(h)};
    return {fontSize * 0.5f * static_cast<float>(text.size()), fontSize};
}

} // namespace Engine
