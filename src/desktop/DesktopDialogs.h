#pragma once

#include <thread>

#include "desktop/Album.h"
#include "desktop/DesktopOptions.h"
#include "desktop/DialogLayer.h"
#include "engine/platform/NativeDialogs.h"

namespace glimmora {

// The native dialogs of an Android phone, drawn in the window. Mail and web pages go to the desktop's handlers.
class DesktopDialogs final : public NativeDialogs {
 public:
  DesktopDialogs(DialogLayer& layer, Album& album, std::string cacheFolder, Launcher launcher);

  void ShowAlert(const std::string& title, const std::string& message, const std::string& firstButton,
                 const std::string& secondButton) override;
  void ShowToast(const std::string& message, ToastLength length) override;
  void PickFromAlbum(const std::string& pictureName) override;
  bool SaveToGallery(const std::string& path, const std::string& title) override;
  void ShowMailComposer(const MailDraft& draft) override;
  void ShowWebView(const std::string& url) override;

  // Hands the arguments to the launcher, the desktop's own when there is none, and says so in a toast when there is
  // no such program.
  void Launch(const std::vector<std::string>& arguments);

 private:
  void PickedPicture(const std::string& path, const std::string& pictureName);
  // Fills the textures with small copies of the pictures, on a thread of its own, as they are made.
  void MakeThumbnails(std::vector<std::string> paths, std::vector<std::shared_ptr<Texture>> textures);

  DialogLayer& mLayer;
  Album& mAlbum;
  std::string mCacheFolder;
  Launcher mLauncher;
  std::jthread mThumbnails;
};

}  // namespace glimmora
