// InputScriptParser.h -- reads the text format of scripted input (docs/input-script.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ScriptedInputEvent.h"

// One step per line, `#` starts a comment, blank lines are skipped, words are separated by
// spaces or tabs. Times are unscaled game seconds since start and never go backwards.
//
//   at <seconds> axis <name...> <value>       hold an axis ("Horizontal", "Mouse X", ...); 0 lets go
//   at <seconds> press <name...>               hold a button ("Jump", "Snareball")
//   at <seconds> release <name...>
//   at <seconds> tap <name...>                 press and release within one frame
//   at <seconds> key <key>                     press and release a key within one frame
//   at <seconds> keydown <key> | keyup <key>   hold / let go of a key
//   at <seconds> look <dx> <dy>                "Mouse X" / "Mouse Y" deltas for one frame
//   at <seconds> mouse <button> down|up|click  mouse button 0-6
//   at <seconds> cursor <x> <y>                pointer position, pixels from the bottom-left
//   at <seconds> touch <finger> began|moved|ended <x> <y>
//   at <seconds> touch <finger> canceled
//   at <seconds> swipe <x0> <y0> <x1> <y1> <duration>   finger 0 from (x0, y0) to (x1, y1) in
//                                              screen fractions, moving for `duration` seconds
//   at <seconds> lookat <name...>              turn the view toward the named object
//
// Keys are KeyCode names in any letter case ("E", "Escape", "Slash", "Alpha1") or decimal codes
// ("47"). A touch must begin before it moves or ends, and cannot begin twice; a swipe holds
// finger 0 until it ends, so no other step may use finger 0 in between. The steps come out in
// time order (equal times in file order).
struct InputScriptParse {
    std::vector<ScriptedInputEvent> events;
    // Empty when the whole text is good; otherwise "line N: ..." for the first bad line, and
    // `events` is empty.
    std::string error;
};

InputScriptParse ParseInputScript(std::string_view text);
