// The Android classes that the game calls, done by the desktop.
#include "desktop/Desktop.h"
#include "desktop/Handlers.h"
#include "engine/assets/Files.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Text.h"
#include "engine/platform/Java.h"

namespace glimmora {
namespace {

// The actions and extra keys are spelled as Android spells them, so code that writes a key out and
// code that reads it from a class field such as EXTRA_STREAM reach the same entry.
constexpr char kIntentClass[] = "android.content.Intent";
constexpr char kActionSend[] = "android.intent.action.SEND";
constexpr char kActionChooser[] = "android.intent.action.CHOOSER";
constexpr char kExtraStream[] = "android.intent.extra.STREAM";
constexpr char kExtraIntent[] = "android.intent.extra.INTENT";
constexpr char kExtraTitle[] = "android.intent.extra.TITLE";
constexpr char kExtraSubject[] = "android.intent.extra.SUBJECT";
constexpr char kExtraText[] = "android.intent.extra.TEXT";
constexpr char kActionAppSettings[] = "android.settings.APPLICATION_DETAILS_SETTINGS";
constexpr char kDownloadActivityClass[] = "org.glimmora.expansion.DownloadActivity";
constexpr char kFileScheme[] = "file://";
// An intent keeps its extras as fields with this in front of the key.
constexpr char kExtraField[] = "extra ";

// The text that a value holds, if it holds one.
std::optional<std::string> TextIn(const JavaValue& value) {
  // The failed conversion is itself the test for the type; the Intent constructor uses it to tell
  // an action from a context.
  try {
    return value.As<std::string>();
  } catch (const JavaFailure&) {
    return std::nullopt;
  }
}

JavaRef NewIntent() {
  auto intent = std::make_shared<JavaObject>(kIntentClass);
  // The methods are stored in the object itself, so they hold a plain pointer to it. A shared one
  // would form a cycle, and the intent would never be freed.
  JavaObject* self = intent.get();
  // StartActivity reads both fields without a fallback, so they are there from the start: an
  // intent made for a class has an empty action, and one made for an action may have no component.
  self->Set("action", "");
  self->Set("component", nullptr);
  self->Define("setAction", [self](const std::string& action) { self->Set("action", action); });
  self->Define("setType", [self](const std::string& type) { self->Set("type", type); });
  self->Define("addFlags", [self](int flags) { self->Set("flags", flags); });
  // Takes the raw arguments because the value may be a text, an object or something else, which a
  // typed parameter would rule out.
  self->Define("putExtra", [self](const JavaArguments& arguments) {
    if (arguments.size() != 2) throw JavaFailure("putExtra takes a key and a value");
    // The prefix keeps extras apart from the intent's own fields: an extra called "action" is
    // stored as "extra action" and leaves the real action alone.
    self->Set(kExtraField + arguments[0].As<std::string>(), arguments[1]);
  });
  return intent;
}

// An extra that is absent or of another type reads as T(), which is an empty text for a string and
// null for a reference.
template <class T>
T Extra(const JavaObject& intent, const std::string& key) {
  try {
    return intent.Get<T>(kExtraField + key);
  } catch (const JavaFailure&) {
    return T();
  }
}

JavaRef NewUri(const std::string& text) {
  auto uri = std::make_shared<JavaObject>("android.net.Uri");
  // Kept as a field as well, because ShowShareChooser reads the text directly instead of calling
  // toString.
  uri->Set("text", text);
  uri->Define("toString", [text] { return text; });
  return uri;
}

// Copies the numbers as they are at the call, so the game has to ask again to see them move.
JavaRef NewProgressInfo(const ExpansionDownload::Progress& progress) {
  auto info = std::make_shared<JavaObject>("org.glimmora.expansion.ProgressInfo");
  info->Set("mCurrentSpeed", progress.speed);
  info->Set("mOverallProgress", progress.done);
  info->Set("mOverallTotal", progress.total);
  info->Set("mTimeRemaining", progress.timeRemaining);
  return info;
}

// Offers the desktop's handlers for a picture that the game sends.
void ShowShareChooser(Desktop& desktop, const JavaObject& chooser) {
  const JavaRef sent = Extra<JavaRef>(chooser, kExtraIntent);
  // The picture lies two steps down: the chooser holds the intent to send, and that one holds the
  // stream. NotNull checks the inner intent before it is dereferenced below. Without a stream the
  // path stays empty.
  const JavaRef stream = Extra<JavaRef>(NotNull(sent), kExtraStream);
  std::string path = stream ? stream->Get<std::string>("text") : "";
  // A string_view leaves out the closing zero and counts 7 characters, so the path keeps its own
  // leading slash.
  if (path.starts_with(kFileScheme)) path.erase(0, std::string_view(kFileScheme).size());
  const MailDraft mail{.subject = Extra<std::string>(*sent, kExtraSubject),
                       .body = Extra<std::string>(*sent, kExtraText),
                       .attachmentPath = path};
  Dialog dialog{.title = Extra<std::string>(chooser, kExtraTitle),
                .buttons = {"E-mail", "Picture viewer", "Files", "Cancel"}};
  // Runs after this function has returned, so the mail and the path are captured as copies; the
  // desktop is captured by reference and has to outlive the dialog.
  dialog.answered = [&desktop, mail, path](Dialog::Choice choice) {
    if (choice.kind != Dialog::Choice::Kind::Button) return;
    // The numbers follow the order of the buttons above, so both lists must change together.
    // Cancel is 3 and falls to the default.
    switch (choice.index) {
      case 0:
        return desktop.dialogs.Launch(MailArguments(mail));
      case 1:
        return desktop.dialogs.Launch(OpenArguments(path));
      case 2:
        return desktop.dialogs.Launch(OpenArguments(FolderOf(path)));
      default:
        return;
    }
  };
  desktop.layer.Open(std::move(dialog));
}

// The action decides first, and the component counts only when no known action matches. An intent
// that fits neither fails with a JavaFailure, much as Android throws when no activity is found.
void StartActivity(Desktop& desktop, const JavaRef& intent) {
  const JavaObject& started = NotNull(intent);
  const std::string action = started.Get<std::string>("action");
  if (action == kActionChooser) return ShowShareChooser(desktop, started);
  if (action == kActionAppSettings) return desktop.permissions.ShowSettings();
  const JavaRef component = started.Get<JavaRef>("component");
  // The component is the class object that the game passed to the Intent constructor, so its class
  // name tells which activity is meant.
  if (component && component->ClassName() == kDownloadActivityClass) return desktop.download.Start();
  throw JavaFailure("no activity handles the intent " + action);
}

void DefineActivity(Desktop& desktop) {
  auto info = std::make_shared<JavaObject>("android.content.pm.PackageInfo");
  info->Set("versionCode", desktop.versionCode);
  auto packages = std::make_shared<JavaObject>("android.content.pm.PackageManager");
  // Answers with the same info whatever package is asked for. The captures form a chain that keeps
  // the objects alive: the activity holds the package manager, which holds the info.
  packages->Define("getPackageInfo", [info](const std::string& /*name*/, int /*flags*/) { return JavaRef(info); });
  auto activity = std::make_shared<JavaObject>("org.glimmora.player.GameActivity");
  activity->Define("getPackageName", [name = desktop.packageName] { return name; });
  activity->Define("getPackageManager", [packages] { return JavaRef(packages); });
  activity->Define("startActivity", [&desktop](JavaRef intent) { StartActivity(desktop, intent); });
  DefineJavaClass(kPlayerClass).Set("currentActivity", JavaRef(activity));
  // Needs no members here; the class exists so that the game can name it when it makes an intent,
  // and StartActivity then recognises it.
  DefineJavaClass(kDownloadActivityClass);
}

void DefineSystem(Desktop& desktop, const DeviceFacts& facts) {
  DefineJavaClass("android.os.Build").Set("MODEL", facts.model);
  DefineJavaClass("android.os.Build$VERSION").Set("SDK_INT", desktop.options.profile.apiLevel);
  JavaObject& environment = DefineJavaClass("android.os.Environment");
  // This is the value of Android's MEDIA_MOUNTED, the state of storage that can be read and
  // written.
  environment.Define("getExternalStorageState", [] { return std::string("mounted"); });
  auto storage = std::make_shared<JavaObject>("java.io.File");
  // The same folder that ExpansionPath builds on, so a game that puts the path together from
  // getPath, the package and the version code arrives at the linked or downloaded file.
  storage->Define("getPath", [folder = desktop.storageFolder] { return folder; });
  environment.Define("getExternalStorageDirectory", [storage] { return JavaRef(storage); });
  JavaObject& intents = DefineJavaClass(kIntentClass);
  intents.Set("ACTION_SEND", kActionSend);
  intents.Set("EXTRA_STREAM", kExtraStream);
  // Both constructors go by one name and differ in how many arguments they take.
  intents.Define(kJavaConstructor, [] { return NewIntent(); });
  // With a context and the class of an activity, or with an action and the data that it acts on.
  intents.Define(kJavaConstructor, [](const JavaValue& first, JavaRef second) {
    JavaRef intent = NewIntent();
    // A text in front means an action with its data, as for the app's settings page. Anything else
    // is taken as the context, which is not kept, and the second argument becomes the component.
    if (const auto action = TextIn(first)) {
      intent->Set("action", *action);
      intent->Set("data", second);
    } else {
      intent->Set("component", second);
    }
    return intent;
  });
  // Wraps the sent intent in a second one under the keys that ShowShareChooser reads, so the two
  // must change together.
  intents.Define("createChooser", [](JavaRef sent, const std::string& title) {
    JavaRef chooser = NewIntent();
    chooser->Set("action", kActionChooser);
    chooser->Set(std::string(kExtraField) + kExtraIntent, sent);
    chooser->Set(std::string(kExtraField) + kExtraTitle, title);
    return chooser;
  });
  DefineJavaClass("android.provider.Settings").Set("ACTION_APPLICATION_DETAILS_SETTINGS", kActionAppSettings);
  DefineJavaClass("android.net.Uri").Define("parse", [](const std::string& text) { return NewUri(text); });
}

// Each client that the game makes drives the one download of the desktop, so a new client sees the
// state that an earlier one left. The methods hold it by reference, so the Desktop object must
// outlive them.
void DefineDownloader(Desktop& desktop) {
  ExpansionDownload& download = desktop.download;
  DefineJavaClass("org.glimmora.expansion.DownloadClient").Define(kJavaConstructor, [&download] {
    auto client = std::make_shared<JavaObject>("org.glimmora.expansion.DownloadClient");
    client->Define("Check", [&download](JavaRef /*activity*/) { download.Start(); });
    client->Define("GetProgressInfo", [&download] { return NewProgressInfo(download.CurrentProgress()); });
    // The desktop has nothing to do at these two, but they are defined so that the game's calls
    // find a method.
    client->Define("onResume", [] {});
    client->Define("onStop", [] {});
    client->Define("resumeDownload", [&download](bool /*overMobileData*/) { download.Resume(); });
    client->Define("pauseDownload", [&download] { download.Pause(); });
    client->Define("abortDownload", [&download] { download.Abort(); });
    client->Define("getDownloadState", [&download] { return download.State(); });
    client->Define("getIsFinish", [&download] { return download.IsFinished(); });
    return JavaRef(client);
  });
}

void DefinePermissions(Desktop& desktop) {
  PermissionPrompts& prompts = desktop.permissions;
  JavaObject& permissions = DefineJavaClass("com.wendle.nimbokit.core.utils.permissions.AndroidPermissionsWrapper");
  permissions.Define(kJavaConstructor, [&prompts](JavaRef activity, JavaRef delegate) {
    // A missing activity or delegate is caught when the wrapper is made, not later when an answer
    // is due.
    NotNull(activity);
    NotNull(delegate);
    auto wrapper = std::make_shared<JavaObject>("com.wendle.nimbokit.core.utils.permissions.AndroidPermissionsWrapper");
    wrapper->Define("checkSelfPermission", [&prompts](const std::string& name) { return prompts.IsGranted(name); });
    wrapper->Define("shouldShowRequestPermissionRationale",
                    [&prompts](const std::string& name) { return prompts.ShouldShowRationale(name); });
    wrapper->Define("requestPermissions", [&prompts, delegate](const std::string& request) {
      std::vector<std::string> names = Split(request, ';');
      // The names arrive in one text, parted by semicolons. Empty pieces are dropped, so "a;b;"
      // asks for two permissions and not three.
      std::erase(names, "");
      // The callback holds its own reference to the delegate, which keeps it alive until the
      // answer comes, even if the game has let go of it. Guarded wraps the call into the delegate.
      prompts.Request(names, [delegate](const std::string& answer) {
        Guarded("a permission answer", [&] { delegate->Call("onRequestPermissionsResult", answer); });
      });
    });
    return JavaRef(wrapper);
  });
  // The SDK's delegate passes answers to the event hub as a native message.
  const std::shared_ptr<Mailbox> mail = World::Current().Mail();
  // The mailbox is fetched once, when the classes are defined, and shared with each delegate, so
  // an answer does not have to look up the current world when it arrives.
  DefineJavaClass("com.wendle.nimbokit.velkin.VelkinAndroidPermissionsDelegate").Define(kJavaConstructor, [mail] {
    auto delegate = std::make_shared<JavaObject>("com.wendle.nimbokit.velkin.VelkinAndroidPermissionsDelegate");
    delegate->Define("onRequestPermissionsResult", [mail](const std::string& answer) {
      mail->PostMessage("NimboEventSystem", "OnPermissionsRequestResult", answer);
    });
    return JavaRef(delegate);
  });
}

}  // namespace

// Called from Install after the Desktop object is complete, because the classes defined here keep
// references to its parts.
void DefineJavaClasses(Desktop& desktop, const DeviceFacts& facts) {
  DefineSystem(desktop, facts);
  DefineActivity(desktop);
  DefineDownloader(desktop);
  DefinePermissions(desktop);
  // The one place where the publisher is made, so it stays null where these classes are not
  // defined, and DesktopDevice::Publisher answers null there.
  desktop.publisher = std::make_unique<PublisherSdk>(facts, desktop.layer);
  desktop.publisher->Define();
  JavaObject& studioPlugin = DefineJavaClass("com.tavi.zulicommonplugin.ZuliCommonPlugin");
  // Made once and captured, so each call of instance returns the same object.
  auto plugin = std::make_shared<JavaObject>(studioPlugin.ClassName());
  studioPlugin.Define("instance", [plugin] { return JavaRef(plugin); });
}

}  // namespace glimmora
