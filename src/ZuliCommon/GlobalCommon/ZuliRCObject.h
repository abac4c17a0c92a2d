#pragma once

#include <utility>

namespace glimmora {

// One object with the number of its users, which never goes below 0.
template <class T>
class ZuliRCObject {
 public:
  explicit ZuliRCObject(T pObj) : mObjEnerty(std::move(pObj)) {}

  const T& ObjectEnerty() const { return mObjEnerty; }
  int ReferenceCount() const { return mRefCount; }
  bool hasReferences() const { return mRefCount > 0; }

  void Reference() { ++mRefCount; }
  void Unreference() {
    if (mRefCount > 0) --mRefCount;
  }

 private:
  T mObjEnerty;
  int mRefCount = 0;
};

}  // namespace glimmora
