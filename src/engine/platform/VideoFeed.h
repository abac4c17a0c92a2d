#pragma once

#include <memory>
#include <string>

namespace glimmora {

class Texture;

// Moving pictures in a texture, from a camera or a file. Letting go of it stops it and frees the camera.
class VideoFeed {
 public:
  virtual ~VideoFeed() = default;

  // Always the same texture. It is 16 texels square until the first picture comes, and upright and unmirrored then.
  virtual std::shared_ptr<Texture> Picture() const = 0;
  // Whether a first picture is there. A file gets that far without `Play`.
  virtual bool IsPrepared() const = 0;
  // Why no more pictures will come; empty while all is well.
  virtual const std::string& Error() const = 0;

  virtual bool IsPlaying() const = 0;
  virtual void Play() = 0;
  // The texture keeps the last picture.
  virtual void Pause() = 0;
  virtual void Stop() = 0;
};

}  // namespace glimmora
