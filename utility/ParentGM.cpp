// ParentGM.cpp -- finding the controller object and re-parenting under it.
#include "utility/ParentGM.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

void ParentGM::Awake() {
    gm = Scene::Current().FindWithTag("GameController");
    if (gm && gm.get() != &gameObject()) transform().SetParent(&gm->transform());
}
