/*
 * Turns the text of a play script into steps, row by row, and reads typed values out of a step's
 * words only when a handler asks for them. An open quote is reported with its line at once, while
 * the accessors of a step throw without one, so whoever runs the step has to supply it.
 */
#include "playtest/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Text.h"

namespace glimmora {
namespace {

// A quote mark opens a quoted word only where a word begins, so a"b c" gives the two words a"b and
// c". Quotes cannot be escaped, and "" gives an empty word. Each word adds one entry to both
// lists, which keeps their indices in step.
Step ReadLine(std::string_view text, int line) {
  Step step{line, {}, {}};
  for (size_t at = 0; at < text.size();) {
    if (text[at] == ' ' || text[at] == '\t') {
      ++at;
    } else if (text[at] == '"') {
      const size_t end = text.find('"', at + 1);
      if (end == std::string_view::npos) throw StepFailure("a quote is left open", line);
      step.words.emplace_back(text.substr(at + 1, end - at - 1));
      step.quoted.push_back(true);
      at = end + 1;
    } else {
      const size_t end = std::min(text.find_first_of(" \t", at), text.size());
      step.words.emplace_back(text.substr(at, end - at));
      step.quoted.push_back(false);
      at = end;
    }
  }
  return step;
}

}  // namespace

const std::string& Step::Word(size_t index) const {
  if (index >= words.size()) throw StepFailure(fmt::format("\"{}\" lacks a word", Join(words, " ")));
  return words[index];
}

float Step::Number(size_t index) const {
  const std::string& word = Word(index);
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The end is compared too, since parsing 3px succeeds but stops at the p; inf and nan parse as
  // well.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    throw StepFailure(fmt::format("\"{}\" is no number", word));
  }
  return number;
}

int Step::Integer(size_t index) const {
  const std::string& word = Word(index);
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw StepFailure(fmt::format("\"{}\" is no whole number", word));
  }
  return number;
}

bool Step::IsQuoted(size_t index) const { return index < quoted.size() && quoted[index]; }

void Step::ExpectWords(size_t count) const {
  if (words.size() != count) {
    throw StepFailure(fmt::format("\"{}\" takes {} words, not {}", Join(words, " "), count, words.size()));
  }
}

std::vector<Step> ReadScript(std::string_view text) {
  std::vector<Step> steps;
  int line = 0;
  for (const std::string& row : Split(text, '\n')) {
    // Counted before the skip, so blank and comment rows still move the line number.
    ++line;
    const std::string_view content = Trimmed(row);
    if (content.empty() || content.starts_with('#')) continue;
    steps.push_back(ReadLine(content, line));
  }
  return steps;
}

}  // namespace glimmora
