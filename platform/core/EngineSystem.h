// EngineSystem.h -- a facility the engine drives at fixed points of every frame.
#pragma once

// Systems run in the order they were added to the engine. Each hook is one step of the
// frame order: fixed steps, per-frame callbacks, routines, late callbacks, visibility,
// rendering and the immediate-mode GUI pass, destruction, scene load, commit.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void BeginFrame() {}            // before anything: input is sampled here
    virtual void FixedStep() {}             // the physics step, after fixed-step callbacks
    virtual void AfterLateUpdate() {}       // visibility
    virtual void Render() {}                // 3D drawing, before the GUI pass
    virtual void BeginGUI() {}              // immediate-mode frame opens
    virtual void EndGUI() {}                // immediate-mode frame closes and draws
    virtual void EndFrame() {}              // after destruction and scene load: commit
    virtual void BeforeSceneUnload() {}     // the old scene is still loaded
    virtual void AfterSceneLoad() {}
    virtual void ApplicationPause(bool /*paused*/) {}
    virtual void ApplicationQuit() {}
};
