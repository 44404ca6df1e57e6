#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Input/Cursor.h"
#include "engine/Render/DrawList.h"

namespace Engine {

struct SdlWindowOptions {
    std::string title = "hexgame";
    int width = 720;
    int height = 1280;
    // Open at the largest size of the shape of width x height (in its smallest whole
    // numbers, 9:16 for 720x1280) that fits 90 % of the usable display height and its width.
    bool fitToDisplay = false;
    // Width / height of the frame the game draws; 0: the frame fills the window. Otherwise
    // the frame is the largest rectangle of that shape centred in the window, and the bars
    // beside it stay black (letterboxing).
    float aspect = 0.0f;
    bool resizable = false;
    // The software renderer gives the same pixels everywhere (used by tests).
    bool software = false;
    bool hidden = false;
    // The renderer also opens the default audio device and plays the audio sources.
    bool audio = true;
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// Pixel sizes.
struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The largest size of the shape width:height (whole multiples of it, so the shape is exact)
// that fits 90 % of the usable height and the usable width; at least one multiple.
WindowSize FitWindowToDisplay(WindowSize usable, int shapeWidth, int shapeHeight);

// A desktop window with an SDL2 renderer that draws draw lists: convex polygons (flat or
// textured), thick polylines and UTF-8 text in one TTF font, clipped per command.
// Drawing goes into the frame: the whole window, or with an aspect the letterboxed
// rectangle of that shape (draw lists, pixels, Width and Height are the frame's).
// Main thread only. Text textures and uploaded images are cached between frames.
class SdlWindow final {
public:
    // True when a video display can be opened (an X11 or Wayland display is set and SDL's
    // video subsystem starts).
    static bool DisplayAvailable();
    // The window, or empty (with an error logged) when no display or renderer is available.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowOptions& options);

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The frame's size in pixels.
    int Width() const;
    int Height() const;
    // The frame inside the drawable area of the window (pixels, y down from the top).
    struct FrameRect {
        int x, y, width, height;
    };
    FrameRect Frame() const;
    // The drawable size of the whole window, and the window's size in screen coordinates
    // (they differ on high-density displays).
    WindowSize DrawableSize() const;
    WindowSize ScreenSize() const;
    // Asks for a new window size in screen coordinates (as a user's resize would).
    void Resize(int width, int height);
    bool FontLoaded() const;

    // Clears to the list's clear colour and draws every command, without presenting.
    void Draw(const DrawList& list);
    // The pixels drawn so far this frame in the frame (call between Draw and Present).
    PixelImage ReadPixels() const;
    // The same for the whole window, bars included.
    PixelImage ReadWindowPixels() const;
    void Present();
    // Draw, then a screenshot when one is requested, then Present.
    void Render(const DrawList& list);
    // The next Render also writes its pixels to `path` as PNG.
    void RequestScreenshot(std::string path);
    // Draws `list` and writes it to `path` at once; false (logged) on failure.
    bool Screenshot(const DrawList& list, const std::string& path);

    // The pointer cursor over this window: shown or hidden; Locked turns on relative mouse
    // mode (hidden, held in the window), Confined grabs the pointer inside the window.
    void ApplyCursor(bool visible, CursorLockMode lockState);
    // What SDL reports now: the cursor shown, relative mouse mode, the pointer grabbed.
    struct CursorReport {
        bool shown;
        bool relative;
        bool grabbed;
    };
    CursorReport ReportCursor() const;

    // Text size in pixels as this window's font would draw it.
    Vector2 MeasureText(const std::string& text, float fontSize) const;

    struct Impl;

private:
    explicit SdlWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace Engine
