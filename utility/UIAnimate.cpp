// UIAnimate.cpp -- deactivation at the animation's end.
#include "utility/UIAnimate.h"

#include "platform/core/GameObject.h"

UIAnimate::UIAnimate() { RegisterMessage("OFF_Image", [this] { OFF_Image(); }); }

void UIAnimate::OFF_Image() { gameObject().SetActive(false); }
