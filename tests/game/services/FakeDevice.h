/*
 * Supplies a phone without a screen or a player for the service tests. InstallFake() builds a
 * FakeDevice from chosen facts and cameras, hands it to the world and returns a reference, through
 * which a test reads what the game asked for. Dialogs return at once and answer nothing; the test
 * plays the player by raising the events inherited from NativeDialogs.
 */
#pragma once

#include "engine/platform/Device.h"
#include "support/WorldTest.h"

namespace glimmora {

// Dialogs that only record what they are asked; a test answers for the player.
class RecordingDialogs final : public NativeDialogs {
 public:
  // Holds the arguments of one ShowAlert() in their order; second is empty when the alert has a
  // single button.
  struct Alert {
    std::string title, message, first, second;
  };

  void ShowAlert(const std::string& title, const std::string& message, const std::string& first,
                 const std::string& second) override {
    alerts.push_back({title, message, first, second});
  }
  void ShowToast(const std::string& message, ToastLength /*length*/) override { toasts.push_back(message); }
  void PickFromAlbum(const std::string& pictureName) override { pictureNames.push_back(pictureName); }
  bool SaveToGallery(const std::string& path, const std::string& /*title*/) override {
    // The path is recorded even when the save is made to fail, so saved lists attempts and not
    // successes.
    saved.push_back(path);
    return galleryWorks;
  }
  void ShowMailComposer(const MailDraft& draft) override { mails.push_back(draft); }
  void ShowWebView(const std::string& url) override { webViews.push_back(url); }
  void StartTextToSpeech() override { speaks = true; }
  void SetAlertTheme(int theme) override { alertTheme = theme; }

  std::vector<Alert> alerts;
  std::vector<std::string> toasts, pictureNames, saved, webViews;
  std::vector<MailDraft> mails;
  // Set this to false to make later saves report failure.
  bool galleryWorks = true;
  bool speaks = false;
  // 0 stays here until the game sets a theme, which is how a test sees that none was set.
  int alertTheme = 0;
};

// A phone whose facts a test chooses.
class FakeDevice final : public Device {
 public:
  FakeDevice(DeviceFacts facts, std::vector<CameraInfo> cameras)
      : Device(std::move(facts)), mCameras(std::move(cameras)) {}

  NativeDialogs& Dialogs() override { return dialogs; }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  std::vector<CameraInfo> Cameras() override { return mCameras; }

  RecordingDialogs dialogs;
  std::vector<std::string> opened;

 private:
  std::vector<CameraInfo> mCameras;
};

// The developer name holds spaces and an ampersand, so a link built from it shows whether they are
// escaped: "Example%20%26%20Co".
inline DeviceFacts AndroidFacts() {
  return {.platform = Platform::Android,
          .operatingSystem = "Android OS 10 / API-29",
          .model = "Pixel",
          .dataFolder = "/opt/glimmora",
          .streamingFolder = "/opt/glimmora/streaming",
          .settings = {{"app_bundle_identifier", "org.example.game"},
                       {"store_host", "https://store.example"},
                       {"store_developer_name", "Example & Co"},
                       {"publisher_host", "file:///opt/glimmora/streaming/pages"},
                       {"analytics_key", "ABCDEFGHIJ0123456789"}}};
}

// Installs a fake phone in the test's world.
inline FakeDevice& InstallFake(DeviceFacts facts = AndroidFacts(), std::vector<CameraInfo> cameras = {}) {
  auto device = std::make_unique<FakeDevice>(std::move(facts), std::move(cameras));
  // Taken before the pointer is moved away; the device then belongs to the world, and the
  // reference is good only while it stays installed.
  FakeDevice& installed = *device;
  InstallDevice(std::move(device));
  return installed;
}

}  // namespace glimmora
