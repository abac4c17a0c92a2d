#pragma once

#include "ZuliCommon/GlobalCommon/QZUSingleton.h"
#include "game/services/IShare.h"

namespace glimmora {

// Hands a picture to the system's own share dialog. No result is reported.
class ShareManager final : public QZUSingleton<ShareManager> {
 public:
  // The link that follows every shared text.
  void Init(std::string appUrl) { mAppUrl = std::move(appUrl); }
  void ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                       const std::string& headline) {
    mShare->ShareScreenShot(imagePath, subject, text, mAppUrl, headline);
  }

 private:
  void OnWake() override {
    QZUSingleton::OnWake();
    mShare = std::make_unique<ShareAndroid>();
  }

  std::string mAppUrl;
  std::unique_ptr<IShare> mShare;
};

}  // namespace glimmora
