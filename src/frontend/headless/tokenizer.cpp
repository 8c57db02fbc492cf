/*
 * Splits a console line into words, honouring double quotes, parentheses and comments. On failure
 * it returns false and sets error, and words may already hold the words before the fault.
 */
#include "frontend/headless/tokenizer.h"

namespace headless {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

bool tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (isSpace(line[i])) {
      ++i;
      continue;
    }
    // A '#' opens a comment as the first word or when it stands alone; "find #Player" keeps its
    // tag.
    if (line[i] == '#' && (words.empty() || i + 1 == line.size() || isSpace(line[i + 1]))) break;
    std::string word;
    int depth = 0;
    // Spaces inside parentheses do not end a word, so (1, 2, 3) stays whole.
    while (i < line.size() && (depth > 0 || !isSpace(line[i]))) {
      const char c = line[i++];
      if (c == '"') {
        bool closed = false;
        while (i < line.size()) {
          const char q = line[i++];
          if (q == '"') {
            closed = true;
            break;
          }
          if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
            word += line[i++];
          } else {
            word += q;
          }
        }
        if (!closed) {
          error = "unclosed double quote";
          return false;
        }
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')' && depth > 0) --depth;
      word += c;
    }
    if (depth > 0) {
      error = "unclosed parenthesis in '" + word + "'";
      return false;
    }
    // Quotes are dropped but still make a word, so "" gives an empty one.
    words.push_back(std::move(word));
  }
  return true;
}

}  // namespace headless
