// Event.cpp -- the event of the running GUI pass.
#include "platform/ui/Event.h"

#include "platform/ui/GuiContext.h"

Event& Event::current() {
    if (GuiContext* ctx = GuiContext::Current()) return ctx->event();
    // Outside a pass: a fresh Ignore event each time, so that nothing written to it lingers.
    static Event outside;
    outside = Event();
    return outside;
}
