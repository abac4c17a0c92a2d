/*
 * Builds an Android send intent for one PNG through the Java bridge and offers it in the system's
 * chooser; the dummy variant writes a log line instead.
 */
#include "game/services/IShare.h"

#include "engine/core/Log.h"
#include "engine/platform/Java.h"

namespace glimmora {

void ShareAndroid::ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                                   const std::string& appUrl, const std::string& headline) {
  const JavaRef intentClass = JavaClass("android.content.Intent");
  const JavaRef intent = NewJavaObject(intentClass->ClassName());
  intent->Call("setAction", intentClass->Get<std::string>("ACTION_SEND"));
  const auto picture = JavaClass("android.net.Uri")->Call<JavaRef>("parse", "file://" + imagePath);
  intent->Call("putExtra", intentClass->Get<std::string>("EXTRA_STREAM"), picture);
  intent->Call("putExtra", "android.intent.extra.SUBJECT", subject);
  // The link goes on a line of its own and gets its scheme here, so `appUrl` must come without
  // one.
  intent->Call("putExtra", "android.intent.extra.TEXT", text + "\nhttp://" + appUrl);
  intent->Call("setType", "image/png");
  NotNull(CurrentActivity()).Call("startActivity", intentClass->Call<JavaRef>("createChooser", intent, headline));
}

// The picture path and the headline are accepted but left out of the log.
void ShareDummie::ShareScreenShot(const std::string& /*imagePath*/, const std::string& subject, const std::string& text,
                                  const std::string& appUrl, const std::string& /*headline*/) {
  LogInfo("ShareDummie.ShareScreenShot {},{},{}", subject, text, appUrl);
}

}  // namespace glimmora
