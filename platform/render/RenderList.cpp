// RenderList.cpp -- the registries behind RenderList.
#include "platform/render/RenderList.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

// Keeps one list per component type, each component remembering its own index in render_slot_,
// with -1 for not listed. Remove() can then blank an entry without searching, and Compact() later
// closes the gaps and rewrites the indices. Compaction has to wait while walking is nonzero, as it
// would shift entries under the walker.
template <class T>
void RenderList::Slots<T>::Add(T* t) {
    if (t->render_slot_ >= 0) return;
    // Compact now and then so that lists which are never read do not grow with holes.
    if (walking == 0 && holes > 64 && holes * 2 > items.size()) Compact();
    t->render_slot_ = static_cast<int>(items.size());
    items.push_back(t);
}

template <class T>
void RenderList::Slots<T>::Remove(T* t) {
    const int slot = t->render_slot_;
    // Makes a second removal harmless, such as a particle system's destructor running after
    // OnDisable.
    if (slot < 0) return;
    // Blanking instead of erasing keeps the other stored indices valid; a walker must skip nulls.
    items[static_cast<size_t>(slot)] = nullptr;
    t->render_slot_ = -1;
    ++holes;
}

template <class T>
void RenderList::Slots<T>::Compact() {
    size_t w = 0;
    for (T* t : items) {
        if (!t) continue;
        t->render_slot_ = static_cast<int>(w);
        // The write index never passes the read position, so packing in place loses nothing: A,
        // null, B becomes A, B.
        items[w++] = t;
    }
    items.resize(w);
    holes = 0;
}

RenderList::Slots<Renderer>& RenderList::RendererSlots() {
    static Slots<Renderer> s;
    return s;
}

RenderList::Slots<Camera>& RenderList::CameraSlots() {
    static Slots<Camera> s;
    return s;
}

RenderList::Slots<ParticleSystem>& RenderList::ParticleSlots() {
    static Slots<ParticleSystem> s;
    return s;
}

std::vector<Ref<GameObject>>& RenderList::PendingInvisible() {
    static std::vector<Ref<GameObject>> pending;
    return pending;
}

const std::vector<Renderer*>& RenderList::renderers() { return RendererSlots().Compacted(); }
const std::vector<Camera*>& RenderList::cameras() { return CameraSlots().Compacted(); }
const std::vector<ParticleSystem*>& RenderList::particleSystems() { return ParticleSlots().Compacted(); }

size_t RenderList::rendererCount() {
    const auto& s = RendererSlots();
    return s.items.size() - s.holes;
}

template struct RenderList::Slots<Renderer>;
template struct RenderList::Slots<Camera>;
template struct RenderList::Slots<ParticleSystem>;
