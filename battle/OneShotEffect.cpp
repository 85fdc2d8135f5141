// OneShotEffect.cpp -- the effect's end.
#include "battle/OneShotEffect.h"

#include "platform/core/Core.h"

// Waits out lifetime in a coroutine begun at start, then destroys its object.
void OneShotEffect::Start() { StartCoroutine(Played()); }

Routine OneShotEffect::Played() {
    co_await WaitForSeconds(lifetime);
    Destroy(&gameObject());
}
