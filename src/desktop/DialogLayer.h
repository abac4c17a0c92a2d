#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"

namespace glimmora {

class Texture;

// A modal dialog of the device: a title, a text, pictures to choose from and a row of buttons.
struct Dialog {
  // What the player did: a button or a picture by its number, or the back key.
  struct Choice {
    enum class Kind { Button, Picture, Back };
    Kind kind = Kind::Back;
    int index = 0;
  };

  std::string title;
  std::string message;
  std::vector<std::shared_ptr<Texture>> pictures;
  std::vector<std::string> buttons;
  std::function<void(Choice)> answered;
};

// Where a dialog's parts go on a screen, in pixels from the top left.
struct DialogLayout {
  static DialogLayout Of(const Dialog& dialog, PixelSize screen);

  float scale = 1;
  Rect box;
  Rect title;
  Rect message;
  std::vector<Rect> pictures;
  std::vector<Rect> buttons;
};

// The device's dialogs, toasts and busy indicator, drawn in the window over the game. The topmost dialog takes every
// touch and the back key until it is answered; answers come in the frame of the touch's release.
class DialogLayer final : public Tracked {
 public:
  static constexpr double kShortToastSeconds = 2;
  static constexpr double kLongToastSeconds = 3.5;
  // A picker shows this many pictures at most.
  static constexpr int kPictureColumns = 6;
  static constexpr int kPictureRows = 2;

  DialogLayer();

  void Open(Dialog dialog);
  void Toast(std::string text, double seconds = kShortToastSeconds);
  void SetBusy(bool busy) { mBusy = busy; }

  bool HasOpenDialog() const { return !mDialogs.empty(); }
  const Dialog* TopDialog() const { return mDialogs.empty() ? nullptr : &mDialogs.back(); }
  // The middle of the top dialog's button, counted from 1, in pixels from the bottom left.
  std::optional<Vec2> ButtonPlace(int number) const;
  std::vector<std::string> ToastTexts() const;

 private:
  struct ShownToast {
    std::string text;
    double until;
  };

  void FollowTouches();
  void Answer(Dialog::Choice choice);
  void Draw() const;
  void DrawDialog(const Dialog& dialog) const;
  void DrawToasts() const;
  void DrawBusy() const;
  PixelSize Screen() const;

  std::vector<Dialog> mDialogs;
  std::vector<ShownToast> mToasts;
  bool mBusy = false;
  Input::Capture mCapture;
};

}  // namespace glimmora
