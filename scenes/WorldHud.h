// WorldHud.h -- the world scene's screens: HUD canvas, touch-controls panel, loading screen, notice line.
#pragma once

class Canvas;
class GameObject;
class ProgressBar;
class Scene;
class Text;

// The widgets of the world scene that other objects are wired to. Layout in canvas units of the
// 1920 x 1080 reference screen.
struct WorldHud {
    // Draw order of the root canvases (our choice): HUD, then the loading screen over it, then
    // the notice line over everything, so that a notice raised at creation shows while loading.
    static constexpr int kHudOrder = 0;
    static constexpr int kLoadingOrder = 10;
    static constexpr int kNoticeOrder = 20;

    // The HUD canvas: the pause panel goes under it.
    GameObject* canvas = nullptr;
    // The touch-controls panel: the desktop draws the on-screen controls itself, so this is an
    // empty canvas whose shown state (object active, canvas enabled) the window follows.
    Canvas* controls = nullptr;
    // The loading screen (its own canvas) and the progress bar among its children.
    GameObject* loading = nullptr;
    ProgressBar* progress = nullptr;
    // The notice line (a backdrop holding the text), hidden until a notice comes.
    GameObject* noticePanel = nullptr;
    Text* notice = nullptr;

    // Builds them inside a build of `scene`.
    static WorldHud Build(Scene& scene);
};
