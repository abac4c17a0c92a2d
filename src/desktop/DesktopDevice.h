#pragma once

#include <optional>

#include "desktop/DesktopOptions.h"
#include "engine/core/Math.h"

namespace glimmora {

struct Desktop;
struct Dialog;
class PublisherSdk;

// The desktop, passing for a phone.
class DesktopDevice final : public Device {
 public:
  // Makes it the device of the current world, which must still be empty, and mounts the boot content and the expansion
  // file as the resources; a downloaded one as soon as it is there. Throws `ContentError` for unsound settings.
  static DesktopDevice& Install(const DesktopOptions& options);
  ~DesktopDevice() override;

  // Whether a modal dialog takes the touches.
  bool HasOpenDialog() const;
  // The dialog in front, or null.
  const Dialog* TopDialog() const;
  // The middle of its first (1) or a later button, in pixels from the bottom left. Nothing when there is no such one.
  std::optional<Vec2> DialogButtonPlace(int number) const;
  // The publisher's SDK, or null off Android.
  PublisherSdk* Publisher() const;
  // The toasts on screen, oldest first.
  std::vector<std::string> ToastTexts() const;
  // Waits until every permission answer on its way has been handed over. A script on a virtual clock calls it after
  // each frame, so that an answer reaches the game in the same frame on every run.
  void FinishDeliveries();

  NativeDialogs& Dialogs() override;
  void OpenUrl(const std::string& url) override;
  void ShowBusyIndicator(bool shown) override;
  std::vector<CameraInfo> Cameras() override;
  std::shared_ptr<VideoFeed> OpenCamera(const std::string& name, CameraFormat format) override;
  std::shared_ptr<VideoFeed> OpenVideo(const std::string& url) override;

 private:
  DesktopDevice(DeviceFacts facts, std::unique_ptr<Desktop> desktop);
  // Once the expansion file is complete, its content joins the resources.
  void MountExpansionFile();

  std::unique_ptr<Desktop> mDesktop;
};

}  // namespace glimmora
