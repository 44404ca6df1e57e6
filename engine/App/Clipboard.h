#pragma once

#include <memory>
#include <string>

namespace Engine {

// Where clipboard text goes: the system's (SdlClipboard, with a window) or the process's own.
class IClipboardBackend {
public:
    virtual ~IClipboardBackend() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
};

// The runtime's clipboard (a runtime local): without a backend it keeps the text itself, so
// headless runs and tests read back what was copied.
class Clipboard final {
public:
    void SetText(const std::string& text);
    std::string Text() const;
    void SetBackend(std::shared_ptr<IClipboardBackend> backend) { m_backend = std::move(backend); }

private:
    std::shared_ptr<IClipboardBackend> m_backend;
    std::string m_text;
};

} // namespace Engine
