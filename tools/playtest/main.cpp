// Plays the real game from a script, with no display, as a player would.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <iterator>

#include "engine/assets/Files.h"
#include "playtest/GenericSteps.h"
#include "playtest/Playtest.h"

namespace {

using glimmora::Step;
using glimmora::StepFailure;

std::string ReadScriptText(const std::string& path) {
  if (path == "-") return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  const auto bytes = glimmora::ReadWholeFile(path);
  if (!bytes) throw StepFailure("cannot be read");
  return glimmora::TextOf(*bytes);
}

// Takes the steps that set the run up, which come before all others.
size_t TakeSetup(const std::vector<Step>& steps, glimmora::PlaytestSetup& setup, int& line) {
  size_t index = 0;
  for (; index < steps.size(); ++index) {
    const Step& step = steps[index];
    line = step.line;
    if (step.Word(0) == "screen") {
      step.ExpectWords(3);
      setup.screen = {step.Integer(1), step.Integer(2)};
    } else if (step.Word(0) == "seed") {
      step.ExpectWords(2);
      setup.seed = static_cast<std::uint32_t>(step.Integer(1));
    } else {
      break;
    }
  }
  return index;
}

void RunStep(glimmora::Playtest& test, const Step& step) {
  if (step.Word(0) == "screen" || step.Word(0) == "seed") throw StepFailure("must come before every other step");
  const auto* handler = glimmora::Playtest::FindStep(step);
  if (!handler) throw StepFailure(fmt::format("\"{}\" is no step", step.Word(0)));
  if (test.HasQuit()) throw StepFailure("the game has quit");
  (*handler)(test, step);
}

int Play(const std::string& path, bool draw) {
  int line = 0;
  try {
    const auto steps = glimmora::ReadScript(ReadScriptText(path));
    glimmora::PlaytestSetup setup;
    setup.drawEveryFrame = draw;
    setup.contentFolder = glimmora::ContentFolderOf("/proc/self/exe");
    size_t next = TakeSetup(steps, setup, line);
    line = 0;
    glimmora::Playtest test(setup);
    glimmora::AddGenericSteps();
    for (; next < steps.size(); ++next) {
      line = steps[next].line;
      RunStep(test, steps[next]);
    }
  } catch (const std::exception& error) {
    if (line > 0) {
      std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, error.what());
    } else {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
    }
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays Glimmora from a script, with no display.", "glimmora-playtest");
  bool draw = false;
  std::string script;
  app.add_flag("--draw", draw, "Draws every frame, not only for shots");
  app.add_option("SCRIPT", script, "The script, or - for standard input")->required();
  CLI11_PARSE(app, argc, argv);
  return Play(script, draw);
}
