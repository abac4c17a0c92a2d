#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

// A step that cannot be taken, or a script that cannot be read. The runner adds the line where it is not known.
class StepFailure : public std::runtime_error {
 public:
  explicit StepFailure(const std::string& problem, int line = 0) : std::runtime_error(problem), mLine(line) {}

  int Line() const { return mLine; }

 private:
  int mLine;
};

// One line of a play script: words apart by blanks, or in double quotes when they hold blanks.
struct Step {
  int line = 0;
  std::vector<std::string> words;

  // The word at that place; throws `StepFailure` when there is none.
  const std::string& Word(size_t index) const;
  float Number(size_t index) const;
  int Integer(size_t index) const;
  // Whether the word at that place was written in quotes.
  bool IsQuoted(size_t index) const;
  // Throws unless the step has exactly that many words.
  void ExpectWords(size_t count) const;

  std::vector<bool> quoted;
};

// Blank lines and those that start with "#" hold no step. Throws `StepFailure` with the line for a quote left open.
std::vector<Step> ReadScript(std::string_view text);

}  // namespace glimmora
