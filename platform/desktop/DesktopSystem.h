// DesktopSystem.h -- the engine system through which the window draws at its points of the frame.
#pragma once

#include <memory>

#include "platform/core/EngineSystem.h"

class DesktopWindow;

// The engine owns this system and may outlive the window (or the reverse); the window clears
// the shared slot when it closes, after which every hook does nothing.
class DesktopSystem : public EngineSystem {
public:
    explicit DesktopSystem(std::shared_ptr<DesktopWindow*> window) : window_(std::move(window)) {}

    DesktopWindow* window() const { return window_ ? *window_ : nullptr; }

    void BeginFrame() override;
    void Render() override;
    void BeginGUI() override;
    void EndGUI() override;

private:
    std::shared_ptr<DesktopWindow*> window_;
};
