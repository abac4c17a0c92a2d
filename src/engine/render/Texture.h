#pragma once

#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"

namespace glimmora {

struct Sampling {
  bool repeat = false;
  bool mipmaps = false;
};

// A picture that can be drawn. Nothing here needs a display: the texels reach the GPU when they are first drawn.
// One that comes from a file keeps only the file's bytes, until somebody asks for its texels.
class Texture final : public Asset {
 public:
  explicit Texture(Image image, Sampling sampling = {});
  // From the bytes of a PNG or JPEG file. Throws a `ContentError` that names `file` when they are unsound.
  Texture(Bytes encoded, std::string file, Sampling sampling = {});
  ~Texture() override;
  static std::shared_ptr<Texture> Load(AssetSource& source, const std::string& name);
  // How many textures exist.
  static int LiveCount();

  int Width() const { return mSize.width; }
  int Height() const { return mSize.height; }

  // The texels, which stay in memory from now on.
  const Image& Pixels() const;
  // A place outside is moved to the nearest edge.
  Color GetPixel(int x, int y) const;
  // A copy of the texels, for a reader that keeps what it needs of them: one from a file goes on holding only the
  // file's bytes.
  Image CopyOfPixels() const;
  // A texture of its own with the same texels and wrapping, without mip maps.
  std::shared_ptr<Texture> ReadableCopy() const;

  // Replaces the picture; the size may change.
  void SetPixels(Image image);
  // For writing in place: the caller changes texels inside `area` only, and before the next frame is drawn.
  Image& EditPixels(PixelRect area);
  Image& EditPixels() { return EditPixels({0, 0, Width(), Height()}); }

  // The anisotropic filtering level that it asks for where it is seen at a slant; 1 or less asks for none. A driver
  // that offers the filter applies it, up to its own greatest level; any other leaves it out.
  int AnisoLevel() const { return mAnisoLevel; }
  void SetAnisoLevel(int level);

  // Whether every texel is known to be clear (0 in all four channels), or to be opaque. Known from the texels that
  // last reached the GPU as a whole, until the next change.
  bool IsClear() const { return mAlpha == Alpha::Clear; }
  bool IsOpaque() const { return mAlpha == Alpha::Opaque; }

  // Binds it to the active texture unit, after uploading what has changed.
  void Bind() const;

 private:
  enum class Alpha { Unknown, Clear, Opaque };

  Image Decode() const;
  void Upload(const Image& image) const;
  void UploadChanges() const;
  void LearnAlpha(const Image& image) const;
  void ApplyAnisoLevel() const;

  PixelSize mSize;
  Sampling mSampling;
  std::string mFile;
  mutable Bytes mEncoded;
  mutable Image mImage;
  mutable PixelRect mChanged;
  mutable GpuObject mGpu;
  mutable Alpha mAlpha = Alpha::Unknown;
  int mAnisoLevel = 1;
  mutable bool mAnisoChanged = false;
};

}  // namespace glimmora
