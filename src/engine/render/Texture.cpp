/*
 * Holds a picture as file bytes, decoded texels and a GPU copy, and passes it from one to the next
 * on demand. `Pixels` and `EditPixels` decode the bytes for good, while `Bind` decodes them for
 * the upload and lets the texels go. Non-empty `mEncoded` means that `mImage` is not filled yet.
 * Edits merely widen one changed rectangle, which the next `Bind` sends. What is known of the
 * alpha is dropped on a change and learned again when the whole picture is uploaded.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <string_view>

#include "engine/assets/Field.h"

namespace glimmora {
namespace {

// A texture may be made on any thread and may outlive its world, so the count is the process's.
std::atomic<int>& LiveTextures() {
  static std::atomic<int> count;
  return count;
}

// Negative sizes count as empty too, because `Inside` yields them for an area that lies wholly off
// the picture.
bool IsEmpty(PixelRect area) { return area.width <= 0 || area.height <= 0; }

// The anisotropic filter's enumerators, which the core of OpenGL ES does not name.
constexpr GLenum kTextureMaxAnisotropy = 0x84FE;
constexpr GLenum kMaxTextureMaxAnisotropy = 0x84FF;

// The driver's greatest anisotropic level, or 0 when it offers no such filter. Asked once, of the first context.
float DriverAnisotropyLimit() {
  // The first call needs a current context; later calls return the stored answer.
  static const float limit = [] {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
      const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
      // A string view must not be built from a null pointer.
      const std::string_view extension = name ? name : "";
      if (extension == "GL_EXT_texture_filter_anisotropic" || extension == "GL_ARB_texture_filter_anisotropic") {
        GLfloat most = 0;
        glGetFloatv(kMaxTextureMaxAnisotropy, &most);
        return most;
      }
    }
    return 0.f;
  }();
  return limit;
}

// Cuts the area to the picture. On a 10 by 5 picture, {-2, 3, 5, 4} becomes {0, 3, 3, 2}.
PixelRect Inside(PixelRect area, PixelSize size) {
  const int left = std::max(area.x, 0);
  const int bottom = std::max(area.y, 0);
  return {left, bottom, std::min(area.x + area.width, size.width) - left,
          std::min(area.y + area.height, size.height) - bottom};
}

// The smallest rectangle that holds both: {0, 0, 2, 2} and {5, 5, 1, 1} give {0, 0, 6, 6}.
PixelRect Around(PixelRect a, PixelRect b) {
  // An empty rectangle must not count, or its corner would stretch the result.
  if (IsEmpty(a) || IsEmpty(b)) return IsEmpty(a) ? b : a;
  const int left = std::min(a.x, b.x);
  const int bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - bottom};
}

// Whether all texels are clear, all opaque, or neither.
auto AlphaOf(const Image& image) {
  // An image without texels would come out as both clear and opaque, so `LearnAlpha` turns it away
  // beforehand.
  bool clear = true;
  bool opaque = true;
  for (const Color32 texel : image.texels) {
    clear = clear && texel.r == 0 && texel.g == 0 && texel.b == 0 && texel.a == 0;
    opaque = opaque && texel.a == 255;
    if (!clear && !opaque) break;
  }
  return std::pair(clear, opaque);
}

Sampling SamplingOf(AssetSource& source, const std::string& name) {
  const auto document = Document::Open(source, name + ".texture.json");
  // Without a settings file a texture clamps and has mip maps, the same as with a file that leaves
  // out both keys.
  if (!document) return {.repeat = false, .mipmaps = true};
  const Field settings = document->Root();
  settings.AllowOnly({"wrap", "mipmaps"});
  const auto wrap = settings.Get<std::string>("wrap", "clamp");
  if (wrap != "clamp" && wrap != "repeat") settings["wrap"].Fail("is neither clamp nor repeat");
  return {.repeat = wrap == "repeat", .mipmaps = settings.Get("mipmaps", true)};
}

}  // namespace

Texture::Texture(Image image, Sampling sampling)
    : mSize{image.width, image.height}, mSampling(sampling), mImage(std::move(image)) {
  ++LiveTextures();
}

// `mSize` is declared first and so is set first, while `encoded` and `file` have not been moved
// from. If the inspection throws, neither this body nor the destructor runs, and the count stays
// right.
Texture::Texture(Bytes encoded, std::string file, Sampling sampling)
    : mSize(InspectImage(encoded, file)), mSampling(sampling), mFile(std::move(file)), mEncoded(std::move(encoded)) {
  ++LiveTextures();
}

Texture::~Texture() { --LiveTextures(); }

std::shared_ptr<Texture> Texture::Load(AssetSource& source, const std::string& name) {
  // The PNG wins when both files exist.
  for (const std::string& file : {name + ".png", name + ".jpg"}) {
    if (auto bytes = source.ReadFile(file)) {
      return std::make_shared<Texture>(*std::move(bytes), file, SamplingOf(source, name));
    }
  }
  return nullptr;
}

int Texture::LiveCount() { return LiveTextures(); }

const Image& Texture::Pixels() const {
  if (!mEncoded.empty()) {
    mImage = Decode();
    mEncoded = Bytes();
  }
  return mImage;
}

Color Texture::GetPixel(int x, int y) const {
  // `Pixels` also fills `mImage` for the next line. An empty picture has to leave here, as
  // clamping to an upper bound of -1 is undefined.
  if (Pixels().texels.empty()) return kClear;
  return ToColor(mImage.At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)));
}

Image Texture::CopyOfPixels() const { return mEncoded.empty() ? mImage : Decode(); }

std::shared_ptr<Texture> Texture::ReadableCopy() const {
  auto copy = std::make_shared<Texture>(CopyOfPixels(), Sampling{.repeat = mSampling.repeat});
  copy->SetName(Name());
  return copy;
}

void Texture::SetPixels(Image image) {
  const PixelSize size{image.width, image.height};
  // `UploadChanges` cannot resize a GPU texture, so a new size drops it and the next `Bind` makes
  // another. With the same size it is kept and overwritten whole.
  if (size != mSize) mGpu = {};
  mSize = size;
  mImage = std::move(image);
  mEncoded = Bytes();
  mChanged = {0, 0, size.width, size.height};
  mAlpha = Alpha::Unknown;
}

Image& Texture::EditPixels(PixelRect area) {
  // Decodes first and lets go of the file's bytes; otherwise a first `Bind` would upload from
  // those and miss the edits.
  Pixels();
  mChanged = Around(mChanged, Inside(area, mSize));
  mAlpha = Alpha::Unknown;
  return mImage;
}

void Texture::SetAnisoLevel(int level) {
  if (level == mAnisoLevel) return;
  mAnisoLevel = level;
  // Applied by the next `Bind`, since the parameter can be set only on a bound texture.
  mAnisoChanged = true;
}

void Texture::Bind() const {
  if (mGpu) {
    glBindTexture(GL_TEXTURE_2D, mGpu.Id());
    if (!IsEmpty(mChanged)) UploadChanges();
    if (mAnisoChanged) ApplyAnisoLevel();
  } else if (mEncoded.empty()) {
    Upload(mImage);
  } else {
    Upload(Decode());
  }
  // A full upload has already carried any pending edits.
  mChanged = {};
}

// Damage that only decoding can find leaves the picture clear.
Image Texture::Decode() const {
  try {
    return DecodeImage(mEncoded, mFile);
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    return {mSize.width, mSize.height};
  }
}

void Texture::Upload(const Image& image) const {
  mGpu = GpuObject(GpuObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, mGpu.Id());
  const GLint wrap = mSampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // OpenGL's default filter expects mip maps; a texture without them would be incomplete under it
  // and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mSampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.texels.data());
  if (mSampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  ApplyAnisoLevel();
  LearnAlpha(image);
}

void Texture::LearnAlpha(const Image& image) const {
  // A texture without texels samples as black, neither clear nor see-through.
  if (image.texels.empty()) {
    mAlpha = Alpha::Unknown;
    return;
  }
  const auto [clear, opaque] = AlphaOf(image);
  mAlpha = clear ? Alpha::Clear : opaque ? Alpha::Opaque : Alpha::Unknown;
}

// On the bound texture.
void Texture::ApplyAnisoLevel() const {
  mAnisoChanged = false;
  const float limit = DriverAnisotropyLimit();
  // Besides skipping the missing filter, this keeps the clamp's upper bound from falling below its
  // lower one.
  if (limit < 1) return;
  glTexParameterf(GL_TEXTURE_2D, kTextureMaxAnisotropy, std::clamp(static_cast<float>(mAnisoLevel), 1.f, limit));
}

void Texture::UploadChanges() const {
  // The area's rows lie a whole picture width apart in memory. For an area 2 wide in a picture 8
  // wide, OpenGL must step 8 texels from row to row. The setting belongs to the context, so it is
  // put back to 0 for other uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, mImage.width);
  glTexSubImage2D(GL_TEXTURE_2D, 0, mChanged.x, mChanged.y, mChanged.width, mChanged.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  &mImage.At(mChanged.x, mChanged.y));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  if (mSampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // After a partial change the alpha stays unknown, because the texels outside the area were not
  // looked at again.
  if (mChanged == PixelRect{0, 0, Width(), Height()}) LearnAlpha(mImage);
}

}  // namespace glimmora
