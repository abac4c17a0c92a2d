// Plays the real game from a script, with no display, as a player would.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <iterator>

#include "engine/assets/Files.h"
#include "playtest/ExpansionServer.h"
#include "playtest/Playtest.h"
#include "playtest/ShellSteps.h"
#include "playtest/Steps.h"

namespace {

constexpr int kSmallestSide = 64;

using glimmora::Step;
using glimmora::StepFailure;

std::string ReadScriptText(const std::string& path) {
  if (path == "-") return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  const auto bytes = glimmora::ReadWholeFile(path);
  if (!bytes) throw StepFailure("cannot be read");
  return glimmora::TextOf(*bytes);
}

// Takes the steps that set the run up, which come before all others.
size_t TakeSetup(const std::vector<Step>& steps, glimmora::PlaytestSetup& setup, bool& serveExpansion, int& line) {
  size_t index = 0;
  for (; index < steps.size(); ++index) {
    const Step& step = steps[index];
    line = step.line;
    if (step.Word(0) == "screen") {
      step.ExpectWords(3);
      setup.screen = {step.Integer(1), step.Integer(2)};
      if (setup.screen.width < kSmallestSide || setup.screen.height < kSmallestSide) {
        throw StepFailure(fmt::format("a screen is at least {} pixels wide and high", kSmallestSide));
      }
    } else if (step.Word(0) == "publisher") {
      // A configuration of the publisher's SDK, below the streaming folder.
      step.ExpectWords(2);
      setup.settings["publisher_config"] = setup.contentFolder + "/streaming/" + std::string(step.Word(1));
    } else if (step.Word(0) == "setting") {
      // One entry of the settings file, such as a camera: "setting camera_back test:bars".
      step.ExpectWords(3);
      setup.settings[std::string(step.Word(1))] = std::string(step.Word(2));
    } else if (step.Word(0) == "level") {
      step.ExpectWords(2);
      setup.level = std::string(step.Word(1));
    } else if (step.Word(0) == "editor") {
      // The desktop passes for the editor, where the bridge's features take their editor forms.
      step.ExpectWords(1);
      setup.editor = true;
    } else if (step.Word(0) == "api") {
      step.ExpectWords(2);
      setup.apiLevel = step.Integer(1);
    } else if (step.Word(0) == "serve") {
      // "serve expansion": the game fetches the build's expansion file from a server on the loopback, when it does
      // not find it in place (as with another "app_version_code").
      step.ExpectWords(2);
      if (step.Word(1) != "expansion") throw StepFailure("only the expansion file can be served");
      serveExpansion = true;
      setup.realTime = true;
    } else if (step.Word(0) == "seed") {
      step.ExpectWords(2);
      setup.seed = static_cast<std::uint32_t>(step.Integer(1));
    } else {
      break;
    }
  }
  return index;
}

// Every step is known before the game starts.
void CheckKnown(const Step& step) {
  if (step.Word(0) == "screen" || step.Word(0) == "seed" || step.Word(0) == "api" || step.Word(0) == "publisher" ||
      step.Word(0) == "setting" || step.Word(0) == "serve" || step.Word(0) == "editor" || step.Word(0) == "level") {
    throw StepFailure("must come before every other step");
  }
  if (!glimmora::Playtest::FindStep(step)) throw StepFailure(fmt::format("\"{}\" is no step", step.Word(0)));
}

void RunStep(glimmora::Playtest& test, const Step& step) {
  if (test.HasQuit()) throw StepFailure("the game has quit");
  (*glimmora::Playtest::FindStep(step))(test, step);
}

void Complain(const std::string& path, int line, const char* problem) {
  if (line > 0) {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, problem);
  } else {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), problem);
  }
}

int Play(const std::string& path, bool draw) {
  int line = 0;
  try {
    const auto steps = glimmora::ReadScript(ReadScriptText(path));
    glimmora::PlaytestSetup setup;
    setup.drawEveryFrame = draw;
    setup.contentFolder = glimmora::ContentFolderOf("/proc/self/exe");
    bool serveExpansion = false;
    size_t next = TakeSetup(steps, setup, serveExpansion, line);
    glimmora::AddAllSteps();
    for (size_t index = next; index < steps.size(); ++index) {
      line = steps[index].line;
      CheckKnown(steps[index]);
    }
    line = 0;
    std::unique_ptr<glimmora::ExpansionServer> server;
    if (serveExpansion) {
      server = std::make_unique<glimmora::ExpansionServer>(setup.contentFolder + "/expansion");
      setup.settings["expansion_url"] = server->Url();
    }
    glimmora::Playtest test(setup);
    glimmora::AddShellHooks(test);
    for (; next < steps.size(); ++next) {
      line = steps[next].line;
      RunStep(test, steps[next]);
    }
    line = 0;
    test.Finish();
  } catch (const StepFailure& failure) {
    line = failure.Line() > 0 ? failure.Line() : line;
    Complain(path, line, failure.what());
    return 1;
  } catch (const std::exception& error) {
    Complain(path, line, error.what());
    return 1;
  }
  return 0;
}

int Run(int argc, char** argv) {
  CLI::App app("Plays Glimmora from a script, with no display.", "glimmora-playtest");
  bool draw = false;
  std::string script;
  app.add_flag("--draw", draw, "Draws every frame, not only for shots");
  app.add_option("SCRIPT", script, "The script, or - for standard input")->required();
  CLI11_PARSE(app, argc, argv);
  return Play(script, draw);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimmora-playtest: %s\n", error.what());
    return 1;
  }
}
