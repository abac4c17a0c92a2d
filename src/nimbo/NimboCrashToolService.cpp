/*
 * Passes bread crumbs for crash reports to a variant chosen at construction. The Android variant
 * hands them to a Java object and logs a warning when there is none, the editor variant writes
 * them to the log, and the iPhone variant drops them. When the SDK starts, the service first
 * resets the trail and then tells the variant about the start.
 */
#include "nimbo/NimboCrashToolService.h"

#include "engine/core/Log.h"
#include "nimbo/NimboUtils.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

class AndroidNimboCrashTool final : public INimboCrashTool {
 public:
  explicit AndroidNimboCrashTool(INimboServiceManager& sm) : _javaObject(&sm, "getCrashMonitoringToolService") {}

  void AddBreadCrumb(const std::string& crumb) override {
    // Returning the call, which yields nothing, keeps the warnings below for the case without an
    // object.
    if (const JavaRef object = _javaObject.Get()) return object->Call("addBreadCrumb", crumb);
    LogWarning("Not calling android nimbo CrashTool::addBreadCrumb !, cause object is null");
    // The text goes to the log so that the crumb can still be found there.
    LogInfo("Crumb was not sent: {}", crumb);
  }
  void ClearAllBreradCrumbs() override {
    if (const JavaRef object = _javaObject.Get()) return object->Call("clearAllBreadCrumbs");
    LogWarning("Not calling android nimbo CrashTool::clearAllBreadCrumbs !, cause object is null");
  }
  INimboCrashTool* GetImplementation() override { return this; }
  void nimboStartedEvent() override { _javaObject.Get(); }

 private:
  JavaFeature _javaObject;
};

class IphoneNimboCrashTool final : public INimboCrashTool {
 public:
  explicit IphoneNimboCrashTool(INimboServiceManager& /*sm*/) {}
  void AddBreadCrumb(const std::string&) override {}
  void ClearAllBreradCrumbs() override {}
  INimboCrashTool* GetImplementation() override { return this; }
  void nimboStartedEvent() override {}
};

class VelkinEditorNimboCrashTool final : public INimboCrashTool {
 public:
  explicit VelkinEditorNimboCrashTool(INimboServiceManager& /*sm*/) {}
  void AddBreadCrumb(const std::string& crumb) override {
    LogInfo("VelkinEditorNimboCrashTool adding bread crumb:{}", crumb);
  }
  void ClearAllBreradCrumbs() override { LogInfo("VelkinEditorNimboCrashTool aClearAllBreradCrumbs !"); }
  INimboCrashTool* GetImplementation() override { return this; }
  void nimboStartedEvent() override {}
};

}  // namespace

NimboCrashToolService::NimboCrashToolService(INimboServiceManager& sm)
    : _impl(MakeVariant<INimboCrashTool, AndroidNimboCrashTool, IphoneNimboCrashTool, VelkinEditorNimboCrashTool>(
          sm, "Platform not supported for CrashTool.")) {}

NimboCrashToolService::~NimboCrashToolService() = default;

void NimboCrashToolService::nimboStartedEvent() {
  // Clearing has to come first; after the addition it would wipe the build record along with the
  // old crumbs.
  ClearAllBreradCrumbs();
  // A build without a record has nothing to add.
  if (const NimboSerializedData* record = NimboSerializedData::Instance()) AddBreadCrumb(record->ToString());
  // The variant hears of the start last. On Android the steps above have already asked for the
  // Java object by then, and they log a warning if it is missing.
  _impl->nimboStartedEvent();
}

}  // namespace glimmora
