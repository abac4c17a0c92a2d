#pragma once

#include <string>

namespace glimmora {

class IShare {
 public:
  virtual ~IShare() = default;

  virtual void ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                               const std::string& appUrl, const std::string& headline) = 0;
};

// Starts a send intent through the system's chooser. A Java failure reaches the caller.
class ShareAndroid final : public IShare {
 public:
  void ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                       const std::string& appUrl, const std::string& headline) override;
};

// Only logs what it is given.
class ShareDummie final : public IShare {
 public:
  void ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                       const std::string& appUrl, const std::string& headline) override;
};

}  // namespace glimmora
