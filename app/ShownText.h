// ShownText.h -- a value from the command line as it is shown inside a one-line message.
#pragma once

#include <string>
#include <string_view>

// `text` with every control byte written as an escape (\n, \r, \t, \xNN), so that an argument
// holding a line break or a terminal control sequence cannot split or restyle the message that
// quotes it. Other bytes, UTF-8 included, are kept.
std::string ShownText(std::string_view text);
