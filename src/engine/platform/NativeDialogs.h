#pragma once

#include <string>

#include "engine/core/Event.h"

namespace glimmora {

enum class ToastLength { Short, Long };

struct MailDraft {
  std::string recipient;
  std::string subject;
  std::string body;
  bool bodyIsHtml = false;
  std::string attachmentPath;
};

// The device's own dialogs. Answers come as events, on the main thread, in a later frame.
// This base stands for a platform that has none: it shows nothing and never answers.
class NativeDialogs {
 public:
  virtual ~NativeDialogs() = default;

  // With one button when the second's text is empty.
  virtual void ShowAlert(const std::string& /*title*/, const std::string& /*message*/,
                         const std::string& /*firstButton*/, const std::string& /*secondButton*/) {}
  virtual void ShowToast(const std::string& /*message*/, ToastLength /*length*/) {}
  // The chosen picture is copied to the cache folder under that name.
  virtual void PickFromAlbum(const std::string& /*pictureName*/) {}
  virtual bool SaveToGallery(const std::string& /*path*/, const std::string& /*title*/) { return false; }
  virtual void ShowMailComposer(const MailDraft& /*draft*/) {}
  virtual void ShowWebView(const std::string& /*url*/) {}
  virtual void StartTextToSpeech() {}
  virtual void SetAlertTheme(int /*theme*/) {}

  // With the button's text.
  Event<const std::string&> onAlertButtonClicked;
  Event<> onAlertCancelled;
  // With the copy's path, which is empty when none could be made.
  Event<const std::string&> onAlbumChooserSucceeded;
  Event<> onAlbumChooserCancelled;
};

// Logs the system's text and, from Android 4 on, starts text-to-speech and chooses the alerts' theme.
void PrepareNativeDialogs();

}  // namespace glimmora
