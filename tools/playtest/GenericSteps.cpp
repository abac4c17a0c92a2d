/*
 * Turns the words of a playtest script into calls on Playtest: a handler checks how many words it
 * got, reads its arguments and then drives the game, waits or compares. `AddGenericSteps` enters
 * the handlers in the shared table by name, and a handler tells of failure by throwing
 * StepFailure. The "until" steps run frames until their condition holds, while the "expect" steps
 * look once at the state as it is and run no frame. A name of two words takes indices 0 and 1, so
 * its first argument is word 2.
 */
#include "playtest/GenericSteps.h"

#include <cstdio>

#include "desktop/DesktopDevice.h"
#include "engine/assets/Files.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

// A point in pixels at words `at` and `at + 1`, or the place of the object named in quotes at `at`. Answers the place
// and the index of the word after it.
std::pair<Vec2, size_t> PointAt(Playtest& test, const Step& step, size_t at) {
  // The index lets the caller find its further arguments whichever form was used: `tap "Door"`
  // gives 2 and `tap 100 200` gives 3.
  if (step.IsQuoted(at)) return {test.PlaceOf(step.Word(at)), at + 1};
  return {Vec2(step.Number(at), step.Number(at + 1)), at + 2};
}

void StepWait(Playtest& test, const Step& step) {
  step.ExpectWords(2);
  test.RunSeconds(step.Number(1));
}

void StepUntilObject(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  const std::string& name = step.Word(2);
  test.RunUntil([&] { return static_cast<bool>(FindObject(name)); }, fmt::format("the object \"{}\"", name));
}

void StepUntilLog(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  const std::string& text = step.Word(2);
  // Only lines logged since the last touch, back key or restart count, so a line that came before
  // the last tap does not end this wait. One that came since then ends it without running a frame.
  test.RunUntil([&] { return test.WasLogged(text); }, fmt::format("a line with \"{}\"", text));
}

void StepExpectToast(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  const std::string& text = step.Word(2);
  for (const std::string& toast : test.TheGame().Device().ToastTexts()) {
    if (toast.find(text) != std::string::npos) return;
  }
  throw StepFailure(fmt::format("no toast says \"{}\"", text));
}

void StepUntilLabel(Playtest& test, const Step& step) {
  step.ExpectWords(4);
  const std::string& name = step.Word(2);
  const std::string& text = step.Word(3);
  // The object is looked up anew before each frame, so it may appear, vanish or be replaced during
  // the wait. The text must match as a whole, unlike in "expect toast", where a part is enough.
  test.RunUntil(
      [&] {
        const auto object = FindObject(name);
        const auto label = object ? object->GetComponent<Label>() : nullptr;
        return label && label->IsActiveAndEnabled() && label->Text() == text;
      },
      fmt::format("\"{}\" showing \"{}\"", name, text));
}

void StepTap(Playtest& test, const Step& step) {
  const auto [point, end] = PointAt(test, step, 1);
  step.ExpectWords(end);
  test.Tap(point);
}

void StepDrag(Playtest& test, const Step& step) {
  const auto [from, end] = PointAt(test, step, 1);
  // With a named start the step has five words, as `drag "Brush" 300 400 0.5` with `end` at 2;
  // with a start in pixels it has six.
  step.ExpectWords(end + 3);
  test.Drag(from, Vec2(step.Number(end), step.Number(end + 1)), step.Number(end + 2));
}

void StepPinch(Playtest& test, const Step& step) {
  step.ExpectWords(6);
  test.Pinch(Vec2(step.Number(1), step.Number(2)), step.Number(3), step.Number(4), step.Number(5));
}

void StepTwoFingerDrag(Playtest& test, const Step& step) {
  step.ExpectWords(6);
  test.TwoFingerDrag(Vec2(step.Number(1), step.Number(2)), Vec2(step.Number(3), step.Number(4)), step.Number(5));
}

void StepRestart(Playtest& test, const Step& step) {
  step.ExpectWords(1);
  test.Restart();
}

void StepBack(Playtest& test, const Step& step) {
  step.ExpectWords(1);
  test.Back();
}

void StepAnswer(Playtest& test, const Step& step) {
  step.ExpectWords(2);
  const int button = step.Integer(1);
  if (button != 1 && button != 2) throw StepFailure("a dialog is answered with its button 1 or 2");
  // A dialog may come a little later, as one that answers a permission prompt from another thread does.
  DesktopDevice& device = test.TheGame().Device();
  test.RunUntil([&] { return device.DialogButtonPlace(button).has_value(); },
                fmt::format("a dialog with a button {}", button));
  // `RunUntil` returns as soon as its check holds, with no frame in between, so the place asked
  // for again here is that of the dialog just found.
  test.Tap(*device.DialogButtonPlace(button));
}

void StepShot(Playtest& test, const Step& step) {
  step.ExpectWords(2);
  const Bytes png = EncodePng(test.TheGame().TheScreen().Capture());
  if (!WriteWholeFile(step.Word(1), png)) throw StepFailure(fmt::format("cannot write {}", step.Word(1)));
}

void StepReport(Playtest& test, const Step& step) {
  step.ExpectWords(1);
  std::printf("%s\n", test.Report().c_str());
  // Without the flush a reader at the other end of a pipe would get the line only once the buffer
  // fills or the program ends.
  std::fflush(stdout);
}

// "monkey SECONDS" or "monkey SECONDS rush".
void StepMonkey(Playtest& test, const Step& step) {
  const bool rushes = step.words.size() == 3;
  // Three words are accepted only with "rush" as the last; any other count must pass the check for
  // two.
  if (rushes && step.Word(2) != "rush") throw StepFailure(fmt::format("\"{}\" is no way to play", step.Word(2)));
  if (!rushes) step.ExpectWords(2);
  RunMonkey(test, step.Number(1), rushes);
}

void StepExpectVolume(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  if (GlobalVolume() != step.Number(2)) throw StepFailure(fmt::format("the volume is {}", GlobalVolume()));
}

}  // namespace

void AddGenericSteps() {
  Playtest::AddStep("wait", StepWait);
  Playtest::AddStep("until object", StepUntilObject);
  Playtest::AddStep("until log", StepUntilLog);
  Playtest::AddStep("expect toast", StepExpectToast);
  Playtest::AddStep("until label", StepUntilLabel);
  Playtest::AddStep("tap", StepTap);
  Playtest::AddStep("drag", StepDrag);
  Playtest::AddStep("pinch", StepPinch);
  Playtest::AddStep("twofinger", StepTwoFingerDrag);
  Playtest::AddStep("restart", StepRestart);
  Playtest::AddStep("back", StepBack);
  Playtest::AddStep("answer", StepAnswer);
  Playtest::AddStep("shot", StepShot);
  Playtest::AddStep("report", StepReport);
  Playtest::AddStep("monkey", StepMonkey);
  Playtest::AddStep("expect volume", StepExpectVolume);
}

}  // namespace glimmora
