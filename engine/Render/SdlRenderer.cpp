/*
 * Connects a window, its input and its sound to the runtime through SDL. Poll turns SDL events
 * into engine events, mapping window positions to frame pixels, while Render updates the screen
 * size, builds the draw list, shows it and feeds the audio. The draw list is kept between calls so
 * that ReadLastFrame can draw it again. The input source, its cursor device and the text measuring
 * function all refer to the window owned by the renderer, so none of them may be used after it is
 * gone.
 */
#include "engine/Render/SdlRenderer.h"

#include <SDL.h>

#include "engine/App/Runtime.h"
#include "engine/Audio/AudioOutputRestart.h"
#include "engine/Render/SceneDrawer.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/RichText.h"

namespace Engine {

namespace {

KeyCode MapKey(SDL_Keycode sym) {
    // From 8 to 127 SDL's key codes are ASCII, and KeyCode uses the same numbers: 'a' is 97 in
    // both. The other keys need the table or the ranges below.
    if (sym >= 8 && sym < 128) return static_cast<KeyCode>(sym);
    switch (sym) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: break;
    }
    // Both enums number these keys in a row, so the offset carries over: F5 is F1 + 4 on either
    // side. Keypad 0 has its own test because SDL places it after keypad 9.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sym - SDLK_KP_1));
    if (sym == SDLK_KP_0) return KeyCode::Keypad0;
    return KeyCode::None;
}

// SDL counts left 1, middle 2, right 3, while the engine has right before middle. Further buttons
// just shift down by one, so SDL's 4 becomes 3.
int MapButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return button - 1;
    }
}

class SdlCursorDevice final : public ICursorDevice {
public:
    explicit SdlCursorDevice(SdlWindow& window) : m_window(window) {}
    void ApplyCursor(bool visible, CursorLockMode lockState) override { m_window.ApplyCursor(visible, lockState); }

private:
    SdlWindow& m_window;
};

class SdlInputSource final : public IInputSource {
public:
    explicit SdlInputSource(SdlWindow& window)
        : m_window(window), m_cursor(std::make_shared<SdlCursorDevice>(window)) {
        // Without this SDL may send no text events, and Poll would report keys but no typed
        // characters.
        SDL_StartTextInput();
    }

    std::shared_ptr<ICursorDevice> CursorDevice() const override { return m_cursor; }

    void Poll(std::vector<InputEvent>& events) override {
        SDL_Event e;
        // Worked out once per poll, and again only when a size event arrives.
        Mapping map = Map();
        while (SDL_PollEvent(&e)) {
            InputEvent out;
            switch (e.type) {
            case SDL_QUIT: out.type = InputEvent::Type::Quit; break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue; // touches arrive as touches
                out.type = InputEvent::Type::PointerMove;
                out.position = map.Pointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) continue;
                out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
                out.index = MapButton(e.button.button);
                out.position = map.Pointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEWHEEL:
                out.type = InputEvent::Type::Scroll;
                // For a scroll event the position holds the wheel's movement, not a place on the
                // screen.
                out.position = {e.wheel.preciseX, e.wheel.preciseY};
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                out.type = e.type == SDL_FINGERDOWN   ? InputEvent::Type::TouchBegan
                           : e.type == SDL_FINGERUP   ? InputEvent::Type::TouchEnded
                                                      : InputEvent::Type::TouchMoved;
                // SDL's finger ids are 64 bits wide; the mask keeps the low 31, so the index is
                // never negative. A finger's began, moved and ended events get the same index.
                out.index = static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF);
                out.position = map.Touch(e.tfinger.x, e.tfinger.y);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key gives one KeyDown. Its repeated characters still arrive as text
                // events.
                if (e.key.repeat) continue;
                out.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                out.key = MapKey(e.key.keysym.sym);
                // Keys the engine has no code for are dropped.
                if (out.key == KeyCode::None) continue;
                break;
            case SDL_TEXTINPUT:
                out.type = InputEvent::Type::Text;
                out.text = e.text.text;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    out.type = InputEvent::Type::Focus;
                    out.flag = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    out.type = InputEvent::Type::Pause;
                    // True on minimizing, false on restoring.
                    out.flag = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The frame follows the window: the screen values (and with them the
                    // canvases and their scalers) take the new size before this frame's
                    // updates; later events of this poll map onto the new frame.
                    Screen::SetSize(m_window.Width(), m_window.Height());
                    map = Map();
                    continue;
                } else {
                    continue;
                }
                break;
            default: continue;
            }
            events.push_back(std::move(out));
        }
    }

private:
    // Window coordinates (screen units, y down) to frame pixels (y up).
    struct Mapping {
        SdlWindow::FrameRect frame;
        float scaleX, scaleY;   // drawable pixels per window unit
        WindowSize windowUnits; // the window in screen units

        // Scales to drawable pixels, subtracts the frame's offset and flips y. With scale 2, a
        // frame at (40, 0) and 1280 high, the window point (50, 100) becomes (60, 1080). Points
        // outside the frame are not clamped.
        Vector2 Pointer(float x, float y) const {
            return {x * scaleX - static_cast<float>(frame.x),
                    static_cast<float>(frame.height) - (y * scaleY - static_cast<float>(frame.y))};
        }
        // SDL gives touches as fractions of the window, so they become window units first: 0.5
        // across a window 360 units wide is 180.
        Vector2 Touch(float nx, float ny) const {
            return Pointer(nx * static_cast<float>(windowUnits.width), ny * static_cast<float>(windowUnits.height));
        }
    };

    Mapping Map() const {
        WindowSize drawable = m_window.DrawableSize(), units = m_window.ScreenSize();
        // On high-density displays the drawable has more pixels than the window has units: 720
        // over 360 gives 2. A window with no width or height gets scale 1, avoiding a division by
        // zero.
        float sx = units.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(units.width) : 1.0f;
        float sy = units.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(units.height) : 1.0f;
        return {m_window.Frame(), sx, sy, units};
    }

    SdlWindow& m_window;
    std::shared_ptr<SdlCursorDevice> m_cursor;
};

} // namespace

// Returns null when no window opens. A missing audio output is no failure, since Render checks for
// it each time.
std::shared_ptr<SdlRenderer> SdlRenderer::Create(const SdlWindowOptions& options) {
    auto window = SdlWindow::Open(options);
    if (!window) return nullptr;
    std::unique_ptr<SdlAudioOutput> audio = options.audio ? SdlAudioOutput::Open() : nullptr;
    return std::make_shared<SdlRenderer>(std::move(window), std::move(audio));
}

SdlRenderer::SdlRenderer(std::unique_ptr<SdlWindow> window, std::unique_ptr<SdlAudioOutput> audio)
    : m_window(std::move(window)), m_audio(std::move(audio)) {
    m_input = std::make_shared<SdlInputSource>(*m_window);
    Screen::SetSize(m_window->Width(), m_window->Height());
    SdlWindow* w = m_window.get();
    // Text layout measures with this window's fonts through a plain pointer, which the destructor
    // has to withdraw.
    TextMetrics::SetMeasure([w](const std::string& text, float fontSize) { return w->MeasureText(text, fontSize); });
}

// The body runs before the members are destroyed, so the measuring function is gone before the
// window it points to.
SdlRenderer::~SdlRenderer() { TextMetrics::SetMeasure(nullptr); }

void SdlRenderer::Render(Runtime& runtime) {
    // Set before the build, which copies the size into the draw list and projects with it.
    Screen::SetSize(m_window->Width(), m_window->Height());
    const bool keepAwake = Screen::SleepTimeout() == Screen::NeverSleep;
    // Equal values mean a mismatch: awake wanted while the saver is on, or not wanted while it is
    // off. SDL is therefore called only when something has to change.
    if (keepAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        if (keepAwake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    SceneDrawer::Build(runtime.Scenes(), m_list);
    m_window->Render(m_list);
    // The request is taken first, even when there is no output to restart.
    if (AudioOutputRestart::TakePending() && m_audio) {
        // Closes the old device before opening the new one; a plain assignment would have both
        // open for a moment. If opening fails, the pointer stays null and Pump is skipped.
        m_audio.reset();
        m_audio = SdlAudioOutput::Open();
    }
    if (m_audio) m_audio->Pump();
}

PixelImage SdlRenderer::ReadLastFrame(Runtime&) {
    // Draws the stored list again instead of building a new one, so scene changes made since the
    // last Render don't show in the picture.
    m_window->Draw(m_list);
    return m_window->ReadPixels();
}

} // namespace Engine
