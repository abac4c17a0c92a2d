#pragma once

#include <memory>

namespace glimmora {

// Owns the name of one OpenGL object. It may outlive the context that it was made in, and then reads as empty.
class GpuObject {
 public:
  enum class Kind { Texture, Renderbuffer, Framebuffer, Program };

  GpuObject() = default;
  // Needs a context.
  explicit GpuObject(Kind kind);

  unsigned Id() const { return mName ? mName->id : 0; }
  explicit operator bool() const { return mName && !mName->context.expired(); }

 private:
  struct Name {
    Name(Kind ofKind, std::weak_ptr<void> inContext);
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name();

    Kind kind;
    std::weak_ptr<void> context;
    unsigned id = 0;
  };

  std::unique_ptr<Name> mName;
};

// Stands for the thread's OpenGL context for as long as the answer is kept. Whoever makes the context calls it.
[[nodiscard]] std::shared_ptr<void> AnnounceGpuContext();
bool HasGpuContext();

}  // namespace glimmora
