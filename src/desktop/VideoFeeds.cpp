/*
 * Plays files, generated pictures and cameras through GStreamer and hands their frames to
 * textures. The openers write a pipeline as text, a source followed by the shared conversion, and
 * Launch parses it and wraps it in a feed. From then on GStreamer's thread puts the newest frame
 * into a slot under a mutex, and the main thread empties that slot once a frame, fills the texture
 * and reads the pipeline's messages. Listing and opening cameras go through the settings first and
 * the machine's devices second, so they agree on names.
 */
#include "desktop/VideoFeeds.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/VideoFeed.h"
#include "engine/render/Texture.h"

namespace glimmora {
namespace {

constexpr int kWaitingSide = 16;
constexpr char kTestPrefix[] = "test:";
constexpr char kFrontName[] = "Front camera";
constexpr char kBackName[] = "Back camera";
// After the source: the pictures as RGBA, of the wished size when there is one.
constexpr char kConversion[] = "videoconvert ! videoscale ! video/x-raw,format=RGBA{} ! appsink name=sink";

// The static local runs the start once, and its result is kept: after a failure later calls return
// false without trying again.
bool StartGStreamer() {
  static const bool started = [] {
    GError* error = nullptr;
    if (gst_init_check(nullptr, nullptr, &error)) return true;
    LogError("GStreamer cannot start: {}", error ? error->message : "");
    if (error) g_error_free(error);
    return false;
  }();
  return started;
}

// The newest picture, handed from GStreamer's thread to the main one.
struct Mailslot {
  std::mutex mutex;
  std::optional<Image> picture;
};

// Owns the sample it is given and releases it at the end. A null sample, as a pull gives at the
// end of the stream, counts as normal flow.
GstFlowReturn TakeSample(GstSample* sample, Mailslot& slot) {
  if (!sample) return GST_FLOW_OK;
  GstCaps* caps = gst_sample_get_caps(sample);
  const GstStructure* format = gst_caps_get_structure(caps, 0);
  int width = 0, height = 0;
  gst_structure_get_int(format, "width", &width);
  gst_structure_get_int(format, "height", &height);
  GstMapInfo map;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  if (width > 0 && height > 0 && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    Image image(width, height);
    // The row length comes from the buffer, not from the width, so padded rows still copy
    // correctly. At 640x480 without padding, 1228800 / 480 = 2560 bytes, which is 640 pixels of 4
    // bytes.
    const size_t stride = map.size / static_cast<size_t>(height);
    for (int y = 0; y < height; ++y) {
      // Turns the picture upside down, since GStreamer's first row is the top one: with a height
      // of 480, row 0 of the image reads row 479 of the buffer.
      const auto* row = map.data + stride * static_cast<size_t>(height - 1 - y);
      std::memcpy(&image.At(0, y), row, static_cast<size_t>(width) * sizeof(Color32));
    }
    gst_buffer_unmap(buffer, &map);
    // The lock covers just the handover, not the copy above. A picture that the main thread has
    // not yet taken is replaced.
    const std::scoped_lock lock(slot.mutex);
    slot.picture = std::move(image);
  }
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

GstFlowReturn OnSample(GstAppSink* sink, gpointer slot) {
  return TakeSample(gst_app_sink_pull_sample(sink), *static_cast<Mailslot*>(slot));
}

GstFlowReturn OnPreroll(GstAppSink* sink, gpointer slot) {
  return TakeSample(gst_app_sink_pull_preroll(sink), *static_cast<Mailslot*>(slot));
}

class GstFeed final : public VideoFeed, public Tracked {
 public:
  GstFeed(GstElement* pipeline, bool loops) : mPipeline(pipeline), mLoops(loops) {
    // The name must match the one in kConversion. The lookup returns a reference of its own,
    // released below once the callbacks are set.
    GstElement* sink = gst_bin_get_by_name(GST_BIN(mPipeline), "sink");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = OnSample;
    callbacks.new_preroll = OnPreroll;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, mSlot.get(), nullptr);
    // Together with dropping, a queue of one means that a slow reader loses old frames instead of
    // holding up the pipeline.
    gst_app_sink_set_max_buffers(GST_APP_SINK(sink), 1);
    gst_app_sink_set_drop(GST_APP_SINK(sink), TRUE);
    gst_object_unref(sink);
    World::Current().During(Phase::Requests).Add(this, [this] { Update(); });
    // Pausing makes a file decode its first frame, which arrives through OnPreroll, so the feed
    // can become prepared before Play. The callbacks must be in place by now.
    gst_element_set_state(mPipeline, GST_STATE_PAUSED);
  }
  ~GstFeed() override {
    // Stops the streaming threads before the members go, because the callbacks hold a bare pointer
    // to the slot.
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    gst_object_unref(mPipeline);
  }
  GstFeed(const GstFeed&) = delete;
  GstFeed& operator=(const GstFeed&) = delete;

  std::shared_ptr<Texture> Picture() const override { return mTexture; }
  bool IsPrepared() const override { return mPrepared; }
  const std::string& Error() const override { return mError; }
  bool IsPlaying() const override { return mPlaying; }
  void Play() override { SetPlaying(true, GST_STATE_PLAYING); }
  void Pause() override { SetPlaying(false, GST_STATE_PAUSED); }
  void Stop() override { SetPlaying(false, GST_STATE_READY); }

 private:
  void SetPlaying(bool playing, GstState state) {
    // A failed feed stays failed: Handle has already taken the pipeline down, and no later call
    // starts it again.
    if (!mError.empty()) return;
    mPlaying = playing;
    gst_element_set_state(mPipeline, state);
  }

  // On the main thread, once a frame: the newest picture into the texture, and what the pipeline says.
  void Update() {
    std::optional<Image> picture;
    {
      const std::scoped_lock lock(mSlot->mutex);
      // Swapping with an empty optional also clears the slot, so a frame without a new picture
      // leaves the texture as it was.
      picture.swap(mSlot->picture);
    }
    if (picture) {
      mTexture->SetPixels(std::move(*picture));
      mPrepared = true;
    }
    GstBus* bus = gst_element_get_bus(mPipeline);
    // Does not wait when the bus is empty. Messages of other kinds are discarded on the way, which
    // also keeps the bus from filling up.
    while (GstMessage* message = gst_bus_pop_filtered(bus, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR))) {
      Handle(message);
      gst_message_unref(message);
    }
    gst_object_unref(bus);
  }

  void Handle(GstMessage* message) {
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
      // The flushing seek ends the end-of-stream state and plays on from the start in the same
      // pipeline.
      if (mLoops) gst_element_seek_simple(mPipeline, GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, 0);
      return;
    }
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    mError = error ? error->message : "the video failed";
    if (error) g_error_free(error);
    LogWarning("A video feed stopped: {}", mError);
    mPlaying = false;
    gst_element_set_state(mPipeline, GST_STATE_NULL);
  }

  GstElement* mPipeline;
  bool mLoops;
  std::shared_ptr<Mailslot> mSlot = std::make_shared<Mailslot>();
  // Picture() gives this same object for the feed's whole life, so a caller may hold it from the
  // start; until the first frame it has the small waiting size.
  std::shared_ptr<Texture> mTexture = std::make_shared<Texture>(Image(kWaitingSide, kWaitingSide));
  bool mPrepared = false;
  bool mPlaying = false;
  std::string mError;
};

std::shared_ptr<VideoFeed> Launch(const std::string& description, bool loops) {
  if (!StartGStreamer()) return nullptr;
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  // The parser can report an error and still return a partial pipeline, so both need releasing.
  if (error) {
    LogWarning("A video cannot be played: {}", error->message);
    g_error_free(error);
    if (pipeline) gst_object_unref(pipeline);
    return nullptr;
  }
  return std::make_shared<GstFeed>(pipeline, loops);
}

std::string SizeCaps(CameraFormat format) {
  // Both sides must be positive, or the source keeps its size. 640 by 480 gives
  // ",width=640,height=480", which continues the caps after format=RGBA.
  return format.width > 0 && format.height > 0 ? fmt::format(",width={},height={}", format.width, format.height) : "";
}

// A URI that GStreamer can read, from an address or a path.
std::string UriOf(const std::string& url) {
  if (url.find("://") != std::string::npos) return url;
  std::error_code ignored;
  gchar* uri = gst_filename_to_uri(std::filesystem::absolute(url, ignored).c_str(), nullptr);
  std::string text = uri ? uri : "";
  g_free(uri);
  return text;
}

std::string FileSource(const std::string& url) {
  // Escaping keeps quotes and backslashes in the address from ending or changing the quoted value
  // in the pipeline text.
  gchar* quoted = g_strescape(UriOf(url).c_str(), nullptr);
  std::string source = fmt::format("uridecodebin uri=\"{}\" ! ", quoted);
  g_free(quoted);
  return source;
}

// A camera that the settings name: its source and whether it loops.
std::pair<std::string, bool> SettingSource(const std::string& value) {
  if (value.starts_with(kTestPrefix)) {
    // The string_view leaves out the terminating zero, so five characters are cut: "test:ball"
    // gives the pattern "ball".
    gchar* pattern = g_strescape(value.substr(std::string_view(kTestPrefix).size()).c_str(), nullptr);
    std::string source = fmt::format("videotestsrc is-live=true pattern=\"{}\" ! ", pattern);
    g_free(pattern);
    return {source, false};
  }
  return {FileSource(value), true};
}

std::string Setting(const DeviceFacts& facts, const char* key) {
  return facts.settings.contains(key) ? facts.settings.at(key) : "";
}

struct RealCamera {
  std::string name;
  std::string device;
};

// The machine's cameras as the kernel lists them, without starting GStreamer: the first node of each.
std::vector<RealCamera> RealCameras() {
  namespace fs = std::filesystem;
  std::vector<RealCamera> found;
  std::error_code error;
  // With the error code, a missing directory yields an empty loop, hence no cameras, instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator("/sys/class/video4linux", error)) {
    const auto read = [&](const char* file) {
      std::ifstream in(entry.path() / file);
      std::string line;
      std::getline(in, line);
      return line;
    };
    if (read("index") != "0") continue;
    found.push_back({read("name"), "/dev/" + entry.path().filename().string()});
  }
  // Directory order is unspecified, so sorting keeps the list steady. It compares text:
  // /dev/video10 comes before /dev/video2.
  std::ranges::sort(found, {}, &RealCamera::device);
  return found;
}

}  // namespace

std::vector<CameraInfo> ListCameras(const DeviceFacts& facts, bool realCameras) {
  std::vector<CameraInfo> cameras;
  if (!Setting(facts, kFrontCameraKey).empty()) cameras.push_back({kFrontName, true});
  if (!Setting(facts, kBackCameraKey).empty()) cameras.push_back({kBackName, false});
  if (!realCameras) return cameras;
  // A computer's own camera looks at the player.
  for (RealCamera& camera : RealCameras()) cameras.push_back({std::move(camera.name), true});
  return cameras;
}

std::shared_ptr<VideoFeed> OpenCameraFeed(const DeviceFacts& facts, bool realCameras, const std::string& name,
                                          CameraFormat format) {
  const std::string caps = fmt::format(kConversion, SizeCaps(format));
  for (const auto& [cameraName, key] : {std::pair(kFrontName, kFrontCameraKey), std::pair(kBackName, kBackCameraKey)}) {
    const std::string value = Setting(facts, key);
    // An empty setting is skipped even when the name fits, so the search can still reach a real
    // camera of that name.
    if (name != cameraName || value.empty()) continue;
    const auto [source, loops] = SettingSource(value);
    return Launch(source + caps, loops);
  }
  if (!realCameras) return nullptr;
  for (const RealCamera& camera : RealCameras()) {
    // Names need not be unique; of two equal ones, the first in device order opens.
    if (camera.name != name) continue;
    gchar* device = g_strescape(camera.device.c_str(), nullptr);
    const std::string source = fmt::format("v4l2src device=\"{}\" ! ", device);
    g_free(device);
    return Launch(source + caps, false);
  }
  return nullptr;
}

std::shared_ptr<VideoFeed> OpenVideoFeed(const std::string& url) {
  return Launch(FileSource(url) + fmt::format(kConversion, ""), true);
}

}  // namespace glimmora
