// MessageScreen.cpp -- the message scene in its own small engine.
#include "app/MessageScreen.h"

#include <cstdio>

#include "app/Options.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UISystem.h"
#include "scenes/MessageScene.h"

#ifdef BLOCKWILD_HAS_DESKTOP
#include "platform/desktop/DesktopWindow.h"
#endif

// Prints the message first, so that it is told even where no window opens, then, in a desktop
// build, runs a small engine of its own with input and UI around a single scene. The window must
// be open before it is attached, and the scene registered before it is loaded. Each path answers
// 1.
int ShowCannotStart(const Options& o, const std::string& message) {
    std::fprintf(stderr, "blockwild: %s\n", message.c_str());
#ifdef BLOCKWILD_HAS_DESKTOP
    if (o.headless) return 1;
    Engine engine;
    engine.AddSystem(std::make_unique<InputSystem>());
    engine.AddSystem(std::make_unique<UISystem>());
    DesktopWindow window;
    WindowOptions wo;
    // A bounded run (tests, screenshots) repeats frame for frame.
    if (o.frames) wo.fixedFrameSeconds = 0.01;
    if (o.gles) wo.dialect = GlDialect::kEs;
    if (!window.Open(wo)) return 1;
    window.Attach(engine);
    window.SetTouchControlsShown([] { return false; });   // nothing to play
    // The builder keeps its own copy of the message.
    engine.scenes().Register(kMessageSceneName, [message](Scene& scene) { BuildMessageScene(scene, message); });
    engine.LoadSceneNow(kMessageSceneName);
    // Without --frames the count is -1, which sets no limit.
    window.RunFrames(engine, o.frames.value_or(-1));
    window.Quit();
    if (!o.screenshot.empty() && !window.SaveScreenshot(o.screenshot))
        std::fprintf(stderr, "blockwild: cannot write the screenshot \"%s\"\n", o.screenshot.c_str());
#else
    (void)o;
#endif
    return 1;
}
