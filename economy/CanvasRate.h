// CanvasRate.h -- the rating panel of the main menu: follow the store link, or close.
#pragma once

#include <string>

#include "platform/core/Component.h"

// On the panel's own object; hiding the panel hides that object.
class CanvasRate : public Component {
public:
    std::string Bundle_Id;

    // "Rate" = 1, open the store page, hide the panel.
    void OnRate_button();
    void OnCLose_Button();
};
