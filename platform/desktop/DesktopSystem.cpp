// DesktopSystem.cpp -- forwards the frame's drawing points to the open window.
#include "platform/desktop/DesktopSystem.h"

#include "platform/desktop/DesktopWindow.h"

void DesktopSystem::BeginFrame() {
    if (DesktopWindow* w = window()) w->SampleInput();
}

void DesktopSystem::Render() {
    if (DesktopWindow* w = window()) w->RenderScene();
}

void DesktopSystem::BeginGUI() {
    if (DesktopWindow* w = window()) w->BeginInterface();
}

void DesktopSystem::EndGUI() {
    if (DesktopWindow* w = window()) w->RenderInterface();
}
