#pragma once

#include "engine/App/Clipboard.h"

namespace Engine {

// The system clipboard through SDL; SDL's video must be up (a window is open).
class SdlClipboard final : public IClipboardBackend {
public:
    void SetText(const std::string& text) override;
    std::string Text() const override;
};

} // namespace Engine
