#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace glimmora {

class Texture;

// The alpha bytes of a picture, in its texel order. It says where paint may land, and it is the shape of a brush.
// Without a picture it is one texel of alpha 255, which lets everything through.
class ZuliMakeupMask {
 public:
  explicit ZuliMakeupMask(const std::shared_ptr<Texture>& mask = nullptr);
  // `alphas` holds width × height bytes; a mask without texels is the one of no picture.
  ZuliMakeupMask(int width, int height, std::vector<std::uint8_t> alphas);
  virtual ~ZuliMakeupMask() = default;

  void SetMask(const std::shared_ptr<Texture>& mask);
  int MaskWidth() const { return mMaskWidth; }
  int MaskHeight() const { return mMaskHeight; }
  const std::vector<std::uint8_t>& MaskAlphas() const { return mMaskAlphas; }
  // A number that no other mask has had, nor this one before its alphas last changed.
  std::uint64_t Revision() const { return mRevision; }

 private:
  void Take(int width, int height, std::vector<std::uint8_t> alphas);

  int mMaskWidth = 1;
  int mMaskHeight = 1;
  std::vector<std::uint8_t> mMaskAlphas{255};
  std::uint64_t mRevision = 0;
};

}  // namespace glimmora
