// RenderList.h -- the enabled renderers, cameras and particle systems, kept as they enable.
#pragma once

#include <vector>

#include "platform/core/Object.h"

class Renderer;
class Camera;
class ParticleSystem;
class GameObject;

// Components register themselves in OnEnable and leave in OnDisable (or when freed), so the
// window and the visibility pass walk exactly what is drawable without scanning the scene. The
// lists hold enabled components on active objects, in enable order (removal keeps the order).
//
// Main thread only, like the rest of the engine.
class RenderList {
public:
    static const std::vector<Renderer*>& renderers();
    static const std::vector<Camera*>& cameras();
    static const std::vector<ParticleSystem*>& particleSystems();
    static size_t rendererCount();

private:
    friend class Renderer;
    friend class Camera;
    friend class ParticleSystem;
    friend class VisibilitySystem;

    // A list whose removals leave holes while someone walks it, filled at the next compaction,
    // so that callbacks during a walk may enable and disable freely.
    template <class T>
    struct Slots {
        std::vector<T*> items;
        size_t holes = 0;
        int walking = 0;

        void Add(T* t);
        void Remove(T* t);
        void Compact();
        const std::vector<T*>& Compacted() {
            if (holes && walking == 0) Compact();
            return items;
        }
    };

    static Slots<Renderer>& RendererSlots();
    static Slots<Camera>& CameraSlots();
    static Slots<ParticleSystem>& ParticleSlots();

    static void Add(Renderer* r) { RendererSlots().Add(r); }
    static void Remove(Renderer* r) { RendererSlots().Remove(r); }
    static void Add(Camera* c) { CameraSlots().Add(c); }
    static void Remove(Camera* c) { CameraSlots().Remove(c); }
    static void Add(ParticleSystem* p) { ParticleSlots().Add(p); }
    static void Remove(ParticleSystem* p) { ParticleSlots().Remove(p); }

    // Objects whose renderer left the list while visible; the next visibility pass sends them
    // OnBecameInvisible (unless they were destroyed by then).
    static std::vector<Ref<GameObject>>& PendingInvisible();
};
