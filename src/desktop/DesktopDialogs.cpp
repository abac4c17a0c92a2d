/*
 * Turns the game's requests for native dialogs into Dialog records for the shared layer, whose
 * answers come back through callbacks that raise the matching events. Picking a picture also
 * starts a thread for the thumbnails, which hands its results over through the world's mailbox.
 * Mail and web pages become argument lists that Launch gives to a program.
 */
#include "desktop/DesktopDialogs.h"

#include "desktop/Handlers.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "engine/render/Texture.h"

namespace glimmora {
namespace {

constexpr char kNoHandlerText[] = "There is no program on this computer for that.";
constexpr char kPickerTitle[] = "Choose a picture";
constexpr char kNoPicturesText[] = "There are no pictures in your pictures folder yet.";
constexpr char kCancelText[] = "Cancel";
// A thumbnail's place until its picture is there, and when the picture cannot be read.
constexpr Color32 kWaitingColor{250, 232, 242, 255};
constexpr Color32 kUnreadableColor{200, 190, 205, 255};

}  // namespace

DesktopDialogs::DesktopDialogs(DialogLayer& layer, Album& album, std::string cacheFolder, Launcher launcher)
    : mLayer(layer), mAlbum(album), mCacheFolder(std::move(cacheFolder)), mLauncher(std::move(launcher)) {}

void DesktopDialogs::ShowAlert(const std::string& title, const std::string& message, const std::string& firstButton,
                               const std::string& secondButton) {
  Dialog alert{.title = title, .message = message, .buttons = {firstButton}};
  if (!secondButton.empty()) alert.buttons.push_back(secondButton);
  // The labels are copied into the callback because the alert is moved away below. The choice
  // brings an index, and the event reports the label at that place: 0 for the first button, 1 for
  // the second.
  alert.answered = [this, buttons = alert.buttons](Dialog::Choice choice) {
    if (choice.kind == Dialog::Choice::Kind::Button) {
      onAlertButtonClicked.Raise(buttons.at(choice.index));
    } else {
      onAlertCancelled.Raise();
    }
  };
  mLayer.Open(std::move(alert));
}

void DesktopDialogs::ShowToast(const std::string& message, ToastLength length) {
  mLayer.Toast(message,
               length == ToastLength::Short ? DialogLayer::kShortToastSeconds : DialogLayer::kLongToastSeconds);
}

void DesktopDialogs::PickFromAlbum(const std::string& pictureName) {
  const std::vector<std::string> paths = mAlbum.Pictures(DialogLayer::kPictureColumns * DialogLayer::kPictureRows);
  Dialog picker{.title = kPickerTitle, .message = paths.empty() ? kNoPicturesText : "", .buttons = {kCancelText}};
  for (size_t i = 0; i < paths.size(); ++i) {
    // One texel stands in for each picture. The places here match those in paths, which the answer
    // relies on to find the chosen file.
    picker.pictures.push_back(std::make_shared<Texture>(Image(1, 1, kWaitingColor)));
  }
  MakeThumbnails(paths, picker.pictures);
  picker.answered = [this, paths, pictureName](Dialog::Choice choice) {
    if (choice.kind == Dialog::Choice::Kind::Picture) {
      PickedPicture(paths.at(choice.index), pictureName);
    } else {
      onAlbumChooserCancelled.Raise();
    }
  };
  mLayer.Open(std::move(picker));
}

void DesktopDialogs::MakeThumbnails(std::vector<std::string> paths, std::vector<std::shared_ptr<Texture>> textures) {
  // Assigning over a running jthread asks it to stop and joins it, so a second picker waits until
  // the old thread has finished the picture in hand. The thread shares the textures, so they
  // outlive a dialog that closes early. The mailbox is fetched on the caller's thread, not on the
  // new one.
  mThumbnails = std::jthread([paths = std::move(paths), textures = std::move(textures),
                              mail = World::Current().Mail()](const std::stop_token& stop) {
    for (size_t i = 0; i < paths.size() && !stop.stop_requested(); ++i) {
      auto thumbnail = Album::Thumbnail(paths[i]);
      if (!thumbnail) thumbnail = Image(1, 1, kUnreadableColor);
      // The texture is changed where the mail is handled, not on this thread. Behind a shared_ptr
      // the image can be moved out although the callback's captures are const.
      mail->Post([texture = textures[i], picture = std::make_shared<Image>(std::move(*thumbnail))] {
        texture->SetPixels(std::move(*picture));
      });
    }
  });
}

void DesktopDialogs::PickedPicture(const std::string& path, const std::string& pictureName) {
  const std::string copy = mCacheFolder + "/" + pictureName + ".png";
  // A failed copy goes through the success event too, with an empty path; the cancel event is kept
  // for a picker closed without a choice.
  onAlbumChooserSucceeded.Raise(Album::CopyForGame(path, copy) ? copy : "");
}

bool DesktopDialogs::SaveToGallery(const std::string& path, const std::string& title) {
  const auto saved = mAlbum.Save(path, title);
  if (saved) LogInfo("The picture is in the album as {}", *saved);
  return saved.has_value();
}

void DesktopDialogs::ShowMailComposer(const MailDraft& draft) { Launch(MailArguments(draft)); }

void DesktopDialogs::ShowWebView(const std::string& url) { Launch(OpenArguments(url)); }

void DesktopDialogs::Launch(const std::vector<std::string>& arguments) {
  // The desktop's own handlers may also fail once they run, when no program on the computer takes the link.
  const auto failedLater = [mail = World::Current().Mail(), &layer = mLayer] {
    mail->Post([&layer] { layer.Toast(kNoHandlerText); });
  };
  // A given launcher takes the place of LaunchProgram and gets no failedLater. A false answer from
  // either shows the toast at once.
  if (!(mLauncher ? mLauncher(arguments) : LaunchProgram(arguments, failedLater))) mLayer.Toast(kNoHandlerText);
}

}  // namespace glimmora
