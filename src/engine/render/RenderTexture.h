#pragma once

#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"

namespace glimmora {

// Colour and depth to draw into, off the screen. It needs a context.
class RenderTexture {
 public:
  // Throws when the GPU cannot make one of that size.
  RenderTexture(PixelSize size, bool antiAliased);

  PixelSize Size() const { return mSize; }
  bool IsAntiAliased() const { return static_cast<bool>(mSamples.frame); }

  // What is drawn from now on goes here.
  void Activate() const;
  // Merges the samples of what has been drawn, and makes the result the source of reads and copies.
  void Resolve() const;
  // Resolves, and answers the picture as opaque texels.
  Image ReadBack() const;

 private:
  struct Buffers {
    GpuObject frame;
    GpuObject color;
    GpuObject depth;
  };

  static Buffers MakeBuffers(PixelSize size, int samples, bool withDepth);

  PixelSize mSize;
  Buffers mPlain;
  Buffers mSamples;
};

}  // namespace glimmora
