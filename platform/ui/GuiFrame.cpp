// GuiFrame.cpp -- looking up recorded commands.
#include "platform/ui/GuiFrame.h"

// Copies the matching commands in drawing order; with no match the result is empty.
std::vector<GuiCommand> GuiFrame::OfType(GuiCommandType type) const {
    std::vector<GuiCommand> out;
    for (const GuiCommand& c : commands)
        if (c.type == type) out.push_back(c);
    return out;
}
