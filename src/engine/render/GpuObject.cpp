/*
 * Makes and deletes OpenGL objects, each tied by a weak pointer to the context announced on its
 * thread. When the announcement is let go, that pointer expires in all objects made under it, and
 * their destructors then make no OpenGL calls. A context must therefore be announced before
 * objects are made.
 */
#include "engine/render/GpuObject.h"

#include <GLES3/gl3.h>

namespace glimmora {
namespace {

// Like the context itself, this belongs to a thread and not to a world.
std::weak_ptr<void>& CurrentContext() {
  thread_local std::weak_ptr<void> context;
  return context;
}

}  // namespace

GpuObject::GpuObject(Kind kind) : mName(std::make_unique<Name>(kind, CurrentContext())) {}

GpuObject::Name::Name(Kind ofKind, std::weak_ptr<void> inContext) : kind(ofKind), context(std::move(inContext)) {
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &id);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case Kind::Program:
      id = glCreateProgram();
      break;
  }
}

GpuObject::Name::~Name() {
  // The objects went with their context, and the same number may now name something in another
  // one.
  if (context.expired()) return;
  switch (kind) {
    case Kind::Texture:
      glDeleteTextures(1, &id);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &id);
      break;
    case Kind::Program:
      glDeleteProgram(id);
      break;
  }
}

std::shared_ptr<void> AnnounceGpuContext() {
  auto announcement = std::make_shared<bool>();
  // Objects made earlier keep watching the announcement they were made under, not this one.
  CurrentContext() = announcement;
  return announcement;
}

bool HasGpuContext() { return !CurrentContext().expired(); }

}  // namespace glimmora
