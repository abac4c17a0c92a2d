// Linked into every program of a sanitizer build. It silences reports on system libraries, and only those.
// NOLINTBEGIN: the sanitizers fix these names.
extern "C" {

// A library that has been unloaded leaves no name on its leaks, so nothing is ever unloaded.
int dlclose(void*) { return 0; }

const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:swrast_dri.so\n"
         "leak:libfontconfig.so\n"
         "leak:libphysfs.so\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
// The leak checker's record of the dynamic thread storage that the GL driver's libraries hold can be out of date by the
// time it stops the threads, and reading it then crashes the checker itself. That storage is the driver's alone.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// GLib and GStreamer synchronise their threads in ways that the sanitizer does not see.
const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\n"
         "race:libglib-2.0.so\n"
         "race:libgobject-2.0.so\n"
         "race:libgstreamer-1.0.so\n"
         "race:libgstbase-1.0.so\n"
         "race:libgstapp-1.0.so\n"
         "race:libgstvideo-1.0.so\n"
         "race:/gstreamer-1.0/\n"
         "deadlock:libgstreamer-1.0.so\n";
}
}
// NOLINTEND
