// Splits a console line into words. Spaces separate words except inside parentheses, so a vector
// "(1, 2, 3)" or a name "Star(Clone)" stays whole, and inside double quotes, which are removed
// ("Main Camera", "" for empty text). A comment runs from a word that starts with '#' when it is
// the first word or a lone '#'; "#Player" later in a line is a tag, not a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace headless {

// Returns false with `error` set when a quote or parenthesis is left open.
bool tokenize(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace headless
