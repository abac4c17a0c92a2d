/*
 * Drives DesktopDevice through albums, alerts, links, cameras, videos and the expansion file, with
 * a temporary folder as the user's home. Install creates the device, so whatever it must find
 * while starting, such as the expansion file, is written before that call. Outside programs are
 * recorded instead of started, except in one test that brings a script of its own. Answers to
 * dialogs go through the shared Input and take effect as frames run, while work on other threads
 * is awaited by letting frames and real time pass together.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/DialogLayer.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Java.h"
#include "engine/platform/VideoFeed.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

// Has no behaviour; its object only serves as the owner under which tests subscribe to dialog
// events.
class Listener final : public Component {};

// The device pointer stays null until a test calls Install, and the tap helpers use it unchecked,
// so Install comes first in a test.
class DesktopDeviceTest : public WorldTest {
 protected:
  DesktopDevice& Install(DeviceProfile profile = {}, std::map<std::string, std::string> settings = {}) {
    DesktopOptions options{.dataFolder = home.Path(),
                           .folders = UserFolders::Below(home.Path()),
                           .profile = std::move(profile),
                           .settings = std::move(settings)};
    // Reads handlersExist at each launch, so a test can change the answer after Install. False
    // tells the device that no program could be started.
    options.launcher = [this](const std::vector<std::string>& arguments) {
      launched.push_back(arguments);
      return handlersExist;
    };
    device = &DesktopDevice::Install(options);
    return *device;
  }

  // Both halves of the tap are queued before a frame runs, and the three frames give the dialog
  // time to react. The place counts from the bottom left.
  void Tap(Vec2 place) {
    Shared<Input>().PushDown(0, place);
    Shared<Input>().PushUp(0, place);
    RunFrames(3);
  }
  // Buttons count from 1: in an alert with "Yes" and "No", number 2 is "No".
  void TapButton(int number) {
    const auto place = device->DialogButtonPlace(number);
    ASSERT_TRUE(place);
    Tap(*place);
  }
  // The layout counts y from the top, Input from the bottom, hence the subtraction. A thumbnail at
  // y 100 with height 120 has its centre at 160 and is tapped at 768 - 160 = 608. An index outside
  // the layout throws.
  void TapPicture(int index) {
    const DialogLayout layout = DialogLayout::Of(*device->TopDialog(), {1366, 768});
    const Rect area = layout.pictures.at(index);
    Tap({area.x + area.width / 2, 768 - (area.y + area.height / 2)});
  }

  // Lets GStreamer's threads work while frames pass.
  bool RunRealTimeUntil(const std::function<bool()>& done) {
    // 600 rounds of at least 5 ms give a slow thread three seconds or more before the wait counts
    // as failed.
    for (int frame = 0; frame < 600; ++frame) {
      if (done()) return true;
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // ASSERT_TRUE needs a function returning void and leaves only this helper, so a test goes on
  // after a failed write, though it is marked as failed.
  static void WriteFile(const std::string& path, std::string_view content) {
    ASSERT_TRUE(WriteWholeFile(path, BytesOf(content)));
  }

  TempFolder home;
  DesktopDevice* device = nullptr;
  // Each entry is one launch: the program's name, then its arguments.
  std::vector<std::vector<std::string>> launched;
  bool handlersExist = true;
};

// The first save takes the plain name and the second gets " (2)", so neither replaces the other. A
// source that is no picture is refused and must not leave its name in the album.
TEST_F(DesktopDeviceTest, SavesPhotosIntoTheAlbumWithoutOverwritingOrLeavingScraps) {
  Install();
  const std::string photo = home / "cache/Glimmora.png";
  WriteFile(photo, PngOf(64, 32));
  NativeDialogs& dialogs = device->Dialogs();
  EXPECT_TRUE(dialogs.SaveToGallery(photo, "Glimmora"));
  EXPECT_TRUE(dialogs.SaveToGallery(photo, "Glimmora"));
  EXPECT_EQ(ReadWholeFile(home / "Pictures/Glimmora/Glimmora.png"), ReadWholeFile(photo));
  EXPECT_EQ(ReadWholeFile(home / "Pictures/Glimmora/Glimmora (2).png"), ReadWholeFile(photo));

  WriteFile(home / "cache/broken.png", "no picture");
  EXPECT_FALSE(dialogs.SaveToGallery(home / "cache/broken.png", "broken"));
  EXPECT_FALSE(FileExists(home / "Pictures/Glimmora/broken.png"));
}

TEST_F(DesktopDeviceTest, AlbumThatFillsUpKeepsNothing) {
  Install();
  const std::string photo = home / "cache/Glimmora.png";
  Image noise(64, 64);
  std::minstd_rand random(7);
  // Random reds keep the PNG from shrinking: 4096 texels with about one unpredictable byte each
  // stay just above the 4096 byte limit used below. The fixed seed gives the same file on each
  // run.
  for (Color32& texel : noise.texels) texel = {static_cast<std::uint8_t>(random()), 90, 200, 255};
  ASSERT_TRUE(WriteWholeFile(photo, EncodePng(noise)));
  ASSERT_GT(ReadWholeFile(photo)->size(), 4096u);
  // The process may write no file longer than 4 KiB, as if the disk were full by then.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write fails with an error that the device can handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit drops. The hard one stays, so the process may raise the limit again
  // afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = device->Dialogs().SaveToGallery(photo, "Glimmora");
  // The limit and the handler are put back before anything is checked, so that a failing
  // expectation cannot leave later tests with the small limit.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  // is_empty throws for a missing folder, so this also shows that the album had been created and
  // that only the partial photo is gone.
  EXPECT_TRUE(fs::is_empty(home / "Pictures/Glimmora"));
}

TEST_F(DesktopDeviceTest, AnUnwritableAlbumKeepsNothing) {
  // A plain file under the folder's name makes it impossible to create the album below it. The
  // last check shows that this file is left as it was.
  WriteFile(home / "Pictures", "a file where the folder should be");
  Install();
  WriteFile(home / "cache/Glimmora.png", PngOf(8, 8));
  EXPECT_FALSE(device->Dialogs().SaveToGallery(home / "cache/Glimmora.png", "Glimmora"));
  EXPECT_EQ(ReadWholeFile(home / "Pictures"), std::optional(Bytes(BytesOf("a file where the folder should be").begin(),
                                                                  BytesOf("a file where the folder should be").end())));
}

// The picker makes its thumbnails on a thread of its own.
class DesktopPickerThreads : public DesktopDeviceTest {};

TEST_F(DesktopPickerThreads, ThePickerShowsOnlyPicturesAndScalesAHugeOneDown) {
  Install();
  WriteFile(home / "Pictures/small.png", PngOf(64, 48));
  WriteFile(home / "Pictures/huge.png", PngOf(3000, 2500));
  // Longer than any texture may be.
  WriteFile(home / "Pictures/wide.png", PngOf(20000, 40));
  // Its header promises more texels than anything may decode.
  std::string giant = PngOf(8, 8);
  // In a PNG the signature takes 8 bytes and the first chunk's length and type 8 more, so width
  // and height stand at offsets 16 and 20, high byte first. 0x2328 is 9000, which promises 81
  // million texels. The explicit length of 8 is needed because the text contains zero bytes.
  giant.replace(16, 8, std::string("\0\0\x23\x28\0\0\x23\x28", 8));
  WriteFile(home / "Pictures/giant.png", giant);
  // Sound up to its header, and cut short after it.
  WriteFile(home / "Pictures/torn.png", PngOf(64, 64).substr(0, 40));
  WriteFile(home / "Pictures/notes.png", "shopping list");
  WriteFile(home / "Pictures/letter.txt", "dear Zuli");
  std::vector<std::string> picked;
  int cancelled = 0;
  NativeDialogs& dialogs = device->Dialogs();
  const auto owner = Spawn<Listener>("listener");
  dialogs.onAlbumChooserSucceeded.Add(owner.Get(), [&](const std::string& path) { picked.push_back(path); });
  dialogs.onAlbumChooserCancelled.Add(owner.Get(), [&] { ++cancelled; });

  dialogs.PickFromAlbum("Glimmora3");
  ASSERT_TRUE(device->HasOpenDialog());
  // Refers into the open dialog and must not be used after the tap that closes it. The map of
  // sizes holds plain numbers and stays usable.
  const auto& pictures = device->TopDialog()->pictures;
  // Four of the seven files are listed: small, huge, wide and torn. The giant is refused for the
  // size in its header, and the notes and the letter are no pictures. The torn one passes because
  // its header is sound.
  ASSERT_EQ(pictures.size(), 4u);
  // A thumbnail that is not ready is a single texel of this colour.
  const Color waiting = pictures[0]->GetPixel(0, 0);
  const auto sizes = [&] {
    std::map<std::pair<int, int>, int> found;
    for (int i = 0; i < 4; ++i) found[{pictures[i]->Width(), pictures[i]->Height()}] = i;
    return found;
  };
  ASSERT_TRUE(RunRealTimeUntil([&] {
    // Width alone cannot tell when a thumbnail is done, because the torn picture stays one texel
    // wide. It counts as done once its colour differs from the waiting one.
    return std::ranges::all_of(
        pictures, [&](const auto& picture) { return picture->Width() > 1 || picture->GetPixel(0, 0) != waiting; });
  }));
  const auto found = sizes();
  ASSERT_TRUE(found.contains({64, 48}));
  // Thumbnails are at most 160 wide: 3000 by 2500 becomes 160 by 133. The wide one would be 40 *
  // 160 / 20000 = 0.32 high and is kept at 1.
  ASSERT_TRUE(found.contains({160, 133}));
  ASSERT_TRUE(found.contains({160, 1}));
  ASSERT_TRUE(found.contains({1, 1}));

  // The later pickers are tapped with indexes found in this one, which relies on the same files
  // being listed in the same order each time.
  TapPicture(found.at({160, 133}));
  EXPECT_FALSE(device->HasOpenDialog());
  ASSERT_EQ(picked, std::vector<std::string>{home / "cache/Glimmora3.png"});
  auto copy = ReadWholeFile(picked.front());
  ASSERT_TRUE(copy);
  // The copy is limited to 2048 on its longer side: 2500 * 2048 / 3000 = 1706.7 is cut to 1706.
  // For the wide picture below, 40 * 2048 / 20000 = 4.1 gives 4.
  EXPECT_EQ(InspectImage(*copy, "copy"), (PixelSize{2048, 1706}));

  dialogs.PickFromAlbum("Glimmora4");
  TapPicture(found.at({160, 1}));
  ASSERT_EQ(picked.size(), 2u);
  copy = ReadWholeFile(picked.back());
  ASSERT_TRUE(copy);
  EXPECT_EQ(InspectImage(*copy, "copy"), (PixelSize{2048, 4}));

  dialogs.PickFromAlbum("Glimmora5");
  TapPicture(found.at({1, 1}));
  // A picture that cannot be decoded still raises the succeeded event, but with an empty path, and
  // no file is written. Listeners have to check for that.
  EXPECT_EQ(picked.back(), "");
  EXPECT_FALSE(FileExists(home / "cache/Glimmora5.png"));

  // The picker's button and the back key both end in the cancelled event, hence a count of two.
  dialogs.PickFromAlbum("Glimmora6");
  TapButton(1);
  dialogs.PickFromAlbum("Glimmora7");
  Shared<Input>().PushBack();
  RunFrames(3);
  EXPECT_EQ(cancelled, 2);
  EXPECT_FALSE(device->HasOpenDialog());
}

TEST_F(DesktopDeviceTest, HandlersGetOneHarmlessArgumentEach) {
  Install();
  device->OpenUrl("https://example.org/a page?q=\"x\"");
  // A relative name starting with a dash could be read as an option, so the device puts the
  // current folder in front. Quotes and spaces survive because each argument is passed whole,
  // without a shell.
  device->OpenUrl("-rf \"my page\".html");
  // The recipient ends up behind "mailto:" with its space written as %20, so its leading dash no
  // longer begins an argument. Subject and body follow their own option names and stay unchanged.
  device->Dialogs().ShowMailComposer({.recipient = "-zuli @example.org",
                                      .subject = "Look \"at\" me",
                                      .body = "-v <b>hi</b>",
                                      .bodyIsHtml = true,
                                      .attachmentPath = "-photo one.png"});
  const std::string here = fs::current_path().string();
  ASSERT_EQ(launched.size(), 3u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/a page?q=\"x\""}));
  EXPECT_EQ(launched[1], (std::vector<std::string>{"xdg-open", here + "/-rf \"my page\".html"}));
  EXPECT_EQ(launched[2],
            (std::vector<std::string>{"xdg-email", "--subject", "Look \"at\" me", "--body", "-v <b>hi</b>", "--attach",
                                      here + "/-photo one.png", "mailto:-zuli%20@example.org"}));

  handlersExist = false;
  device->OpenUrl("https://example.org");
  EXPECT_EQ(device->ToastTexts(), std::vector<std::string>{"There is no program on this computer for that."});
  // The toast stays for less than 2.1 seconds of game time.
  RunSeconds(2.1f);
  EXPECT_TRUE(device->ToastTexts().empty());
}

TEST_F(DesktopDeviceTest, AnOpenerThatFindsNoProgramForTheLinkEndsInAToast) {
  // The desktop's own opener, which finds nothing to open the link with.
  const std::string bin = home / "bin";
  fs::create_directories(bin);
  // xdg-open uses exit status 3 when it finds no tool for the job. The script needs nothing from
  // PATH, since the shell is named in full and exit is built into it.
  WriteFile(bin + "/xdg-open", "#!/bin/sh\nexit 3\n");
  fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  // With only this folder in PATH, the script is found instead of an opener installed on the
  // computer.
  setenv("PATH", bin.c_str(), 1);
  // No launcher is given here, so the device starts the program itself.
  DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path())};
  device = &DesktopDevice::Install(options);
  device->OpenUrl("file:///nowhere/award_contest.html");
  // OpenUrl does not wait for the opener to end, so the toast can only appear in a later frame,
  // once the exit status is known.
  EXPECT_TRUE(device->ToastTexts().empty());
  // An expectation rather than an assertion, so that PATH is put back even when the toast never
  // comes.
  EXPECT_TRUE(RunRealTimeUntil([&] { return !device->ToastTexts().empty(); }));
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(device->ToastTexts(), std::vector<std::string>{"There is no program on this computer for that."});
}

TEST_F(DesktopDeviceTest, AlertsAnswerByButtonOrBackKey) {
  Install();
  NativeDialogs& dialogs = device->Dialogs();
  std::vector<std::string> answers;
  const auto owner = Spawn<Listener>("listener");
  dialogs.onAlertButtonClicked.Add(owner.Get(), [&](const std::string& title) { answers.push_back(title); });
  dialogs.onAlertCancelled.Add(owner.Get(), [&] { answers.emplace_back("(dismissed)"); });
  dialogs.ShowAlert("Quit?", "Do you want to stop playing?", "Yes", "No");
  // An open alert captures the input, and closing the last one releases it, as the end of the test
  // checks.
  EXPECT_TRUE(Shared<Input>().IsCaptured());
  TapButton(2);
  dialogs.ShowAlert("Quit?", "Do you want to stop playing?", "Yes", "No");
  Shared<Input>().PushBack();
  RunFrames(3);
  dialogs.ShowAlert("Note", "Saved.", "OK", "");
  // An empty second label gives an alert with a single button, so there is no place for number 2.
  EXPECT_FALSE(device->DialogButtonPlace(2));
  TapButton(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"No", "(dismissed)", "OK"}));
  EXPECT_FALSE(Shared<Input>().IsCaptured());
}

TEST_F(DesktopDeviceTest, OtherPlatformsHaveNeitherJavaNorDialogs) {
  // Under an iPhone profile the Java lookup finds no class, and ShowAlert returns without opening
  // a dialog.
  Install({.platform = Platform::IPhone, .operatingSystem = "iPhone OS 9.3"});
  EXPECT_FALSE(FindJavaClass("android.os.Build"));
  device->Dialogs().ShowAlert("Quit?", "", "Yes", "No");
  EXPECT_FALSE(device->HasOpenDialog());
}

// GStreamer plays on threads of its own.
class DesktopCameraThreads : public DesktopDeviceTest {};

TEST_F(DesktopCameraThreads, ASettingsTestSourceIsACameraWhosePicturesReachATexture) {
  DeviceProfile profile;
  // Keeps the computer's own cameras out, so that exactly the two from the settings are listed.
  profile.realCameras = false;
  Install(profile, {{"camera_front", "test:ball"}, {"camera_back", home / "Pictures/still.png"}});
  WriteFile(home / "Pictures/still.png", PngOf(40, 30));
  const auto cameras = device->Cameras();
  ASSERT_EQ(cameras.size(), 2u);
  EXPECT_TRUE(cameras[0].frontFacing);
  EXPECT_FALSE(cameras[1].frontFacing);

  const auto feed = device->OpenCamera(cameras[0].name, {.width = 320, .height = 240});
  ASSERT_TRUE(feed);
  // Until its first picture arrives, the feed shows a placeholder 16 texels wide. Callers can use
  // the texture at once but must expect its size to change.
  EXPECT_EQ(feed->Picture()->Width(), 16);
  feed->Play();
  ASSERT_TRUE(RunRealTimeUntil([&] { return feed->IsPrepared(); })) << feed->Error();
  EXPECT_TRUE(feed->IsPlaying());
  EXPECT_EQ(feed->Picture()->Width(), 320);
  EXPECT_EQ(feed->Picture()->Height(), 240);

  // This feed is never told to play, yet it must become prepared and show its picture. Without a
  // requested size, the file's own 40 by 30 is kept.
  const auto still = device->OpenCamera(cameras[1].name, {});
  ASSERT_TRUE(still);
  ASSERT_TRUE(RunRealTimeUntil([&] { return still->IsPrepared(); })) << still->Error();
  EXPECT_EQ(still->Picture()->Width(), 40);
  EXPECT_EQ(still->Picture()->GetPixel(5, 5), ToColor(Color32{240, 150, 200, 255}));
  EXPECT_FALSE(device->OpenCamera("no such camera", {}));
}

TEST_F(DesktopCameraThreads, AVideoFilePlaysAndAMissingOneSaysWhy) {
  Install();
  // A PNG serves as a clip of one picture, so the test needs no video encoder.
  WriteFile(home / "cache/clip.png", PngOf(24, 12));
  const auto video = device->OpenVideo(home / "cache/clip.png");
  ASSERT_TRUE(video);
  ASSERT_TRUE(RunRealTimeUntil([&] { return video->IsPrepared(); })) << video->Error();
  EXPECT_EQ(video->Picture()->Width(), 24);
  video->Play();
  RunFrames(10);
  EXPECT_TRUE(video->Error().empty());

  // Opening a missing file still returns a feed. The failure arrives later through Error, so a
  // caller must not take the pointer as proof that the video exists.
  const auto missing = device->OpenVideo(home / "cache/none.ogv");
  ASSERT_TRUE(missing);
  ASSERT_TRUE(RunRealTimeUntil([&] { return !missing->Error().empty(); }));
  EXPECT_FALSE(missing->IsPlaying());
  TakeFaults();
}

TEST_F(DesktopDeviceTest, TheBuiltExpansionFileIsLinkedIntoStorageAndMounted) {
  // Written before Install, because linking and mounting happen while the device is set up.
  WriteFile(home / "expansion/main.1.org.glimmora.game.obb", ZipOf({{"levels/Bulk.json", "[1]"}}));
  Install();
  // Asks for the storage folder through the Java classes, so the link is checked under the path
  // that they report.
  const auto folder = NotNull(JavaClass("android.os.Environment")->Call<JavaRef>("getExternalStorageDirectory"))
                          .Call<std::string>("getPath");
  EXPECT_TRUE(FileExists(folder + "/Android/obb/org.glimmora.game/main.1.org.glimmora.game.obb"));
  EXPECT_TRUE(Resources().ReadFile("levels/Bulk.json"));
}

TEST_F(DesktopDeviceTest, ALinkToAnotherBuildsExpansionFileIsReplaced) {
  namespace fs = std::filesystem;
  // The two archives differ only in their content, "[1]" and "[2]", so the text read at the end
  // tells which one was mounted.
  WriteFile(home / "expansion/main.1.org.glimmora.game.obb", ZipOf({{"levels/Bulk.json", "[1]"}}));
  WriteFile(home / "other/main.1.org.glimmora.game.obb", ZipOf({{"levels/Bulk.json", "[2]"}}));
  const fs::path linked = fs::path(UserFolders::Below(home.Path()).state) /
                          "storage/Android/obb/org.glimmora.game/main.1.org.glimmora.game.obb";
  fs::create_directories(linked.parent_path());
  // Stands for a link left by another build. Install must replace it rather than accept any file
  // that already has the right name.
  fs::create_symlink(home / "other/main.1.org.glimmora.game.obb", linked);
  Install();
  EXPECT_EQ(fs::read_symlink(linked), fs::absolute(home / "expansion/main.1.org.glimmora.game.obb"));
  const auto bulk = Resources().ReadFile("levels/Bulk.json");
  ASSERT_TRUE(bulk);
  EXPECT_EQ(std::string(bulk->begin(), bulk->end()), "[1]");
}

}  // namespace
}  // namespace glimmora
