#pragma once

#include "engine/platform/Device.h"

namespace glimmora {

// The setting "camera_front" or "camera_back" names a video file, or "test:PATTERN" for a generated picture, as a
// camera of the device. Tests run the camera's path so.
inline constexpr char kFrontCameraKey[] = "camera_front";
inline constexpr char kBackCameraKey[] = "camera_back";

// The cameras that the settings name, then the machine's own when `realCameras`.
std::vector<CameraInfo> ListCameras(const DeviceFacts& facts, bool realCameras);
// Through GStreamer, which starts at the first use. Null when there is no such camera.
std::shared_ptr<VideoFeed> OpenCameraFeed(const DeviceFacts& facts, bool realCameras, const std::string& name,
                                          CameraFormat format);
std::shared_ptr<VideoFeed> OpenVideoFeed(const std::string& url);

}  // namespace glimmora
