// input_script.cpp -- the scripted input reader (--input FILE) and the steps it plays.
#include <cmath>
#include <string>

#include "platform/input/InputFrame.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/ScriptInputSource.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// The timeline the reader builds stays proportional to the text: the longest expansion, a swipe
// (its press, four moves and its release), needs a line of more than 20 bytes.
constexpr size_t kMaxStepsPerByte = 1;

}  // namespace

BLOCKWILD_FUZZ_TARGET(input_script) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    const InputScriptParse parsed = ParseInputScript(text);
    if (!parsed.error.empty()) {
        FUZZ_CHECK(parsed.events.empty(), "a refused script yields no steps");
        FUZZ_CHECK(parsed.error.rfind("line ", 0) == 0, "a refusal names its line");
    } else {
        FUZZ_CHECK(parsed.events.size() <= kMaxStepsPerByte * (text.size() + 1), "steps stay proportional to the text");
        float last = 0.0f;
        for (const ScriptedInputEvent& e : parsed.events) {
            FUZZ_CHECK(std::isfinite(e.at) && e.at >= 0.0f && e.at <= InputScriptLimits::kMaxSeconds,
                       "a step time is finite and within the limit");
            FUZZ_CHECK(e.at >= last, "steps come out in time order");
            last = e.at;
        }
    }

    // The runner's way in: the source loads the text, then plays it frame by frame.
    ScriptInputSource source;
    std::string why;
    const bool loaded = source.LoadText(text, &why);
    FUZZ_CHECK(loaded == parsed.error.empty(), "the source accepts exactly what the reader accepts");
    if (!loaded) return 0;
    FUZZ_CHECK(source.stepCount() == parsed.events.size(), "the source keeps every step");
    // Each step's own moment and the frame after it, then the end: every step has played.
    InputFrame frame;
    for (const ScriptedInputEvent& e : parsed.events) {
        source.Sample(frame, e.at);
        source.Sample(frame, e.at + 0.01f);
    }
    source.Sample(frame, source.endTime() + 1.0f);
    FUZZ_CHECK(source.finished(), "every step has played once its time has passed");
    return 0;
}
