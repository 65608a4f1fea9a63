// Sharing a won result through the game's own buttons: the picture saved as "photo.png", the
// menu of services, the mail and the share sheet, and everything put away again.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/level.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "engine/mail_composer.h"
#include "engine/share_sheet.h"
#include "play/play.h"
#include "player.h"
#include "services/result_box.h"
#include "services/result_share.h"
#include "services/services.h"

namespace zembrio::testing {
namespace {

namespace fs = std::filesystem;
// Drives a won level 2 through its result box and checks what the share menu does to the display
// tree, the data folder and the game's data. A Player starts the level, draws its hint and plays
// it fast; the tests then mostly tap buttons by name and let time pass, because buttons and
// pictures come in by timers and transitions. Results are read back from the nodes ResultShare
// holds, the files below dataDir() and the photoSaved flag. Saving comes before sending: the tap
// on the share button writes photo.png, and mail or share sheet then carry that picture.
constexpr int kLevel = 2;

// The reference points into this player's own result box, so it must not outlive the Player; tests
// that build several players ask again for each.
services::ResultShare& share(Player& p) { return p.ctx().play->resultBox().share(); }

// A node whose own flag is set still counts as hidden when a group above it is hidden, and so does
// an empty handle. Position plays no part: a picture moved off the screen can still be "shown".
bool shown(const engine::Handle<engine::Node>& node) {
  if (!node) return false;
  for (const engine::Node* n = node.get(); n; n = n->parent()) {
    if (!n->isVisible) return false;
  }
  return true;
}

// Wins the level with its hint and waits until the share button shows.
void winAndWaitForShare(Player& p) {
  // ASSERT_* returns from the function it stands in, so a failure here ends only this helper; the
  // test is marked failed, but its caller runs on.
  ASSERT_TRUE(p.startLevel(kLevel));
  ASSERT_TRUE(p.drawHint(kLevel));
  ASSERT_TRUE(p.playFast());
  for (int t = 0; t < 8000 && !shown(share(p).shareButton); t += 50) p.wait(50);
  ASSERT_TRUE(shown(share(p).shareButton)) << "the share button comes after the truck sets off";
}

// A file that cannot be opened reads as an empty string, so a search for expected text in it fails
// without throwing.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Width and height of a PNG file; (0, 0) when it does not decode.
std::pair<int, int> pngSize(const fs::path& path) {
  // The surface belongs to the caller, so its size is copied out before it is freed.
  SDL_Surface* image = IMG_Load(path.c_str());
  if (!image) return {0, 0};
  std::pair<int, int> size{image->w, image->h};
  SDL_FreeSurface(image);
  return size;
}

bool alertShowing(Player& p) { return p.driver().stage().overlayGroup().findByName("alert").alive(); }

// The texts of the alert on screen, in drawing order.
std::vector<std::string> alertTexts(Player& p) {
  std::vector<std::string> texts;
  auto alert = p.driver().stage().overlayGroup().find<engine::Group>("alert");
  if (!alert) return texts;
  // Looks at direct children only; those that are not Text are skipped by the cast.
  for (const auto& child : alert->children()) {
    if (auto* t = dynamic_cast<const engine::Text*>(child.get())) texts.push_back(t->text());
  }
  return texts;
}

// Follows one picture through a full round: the first tap captures and saves it, the mail carries
// the file, and closing and reopening must bring back the same image object and the same bytes on
// disk.
TEST(Share, TheGoogleBuildSavesItsPostcardOnceAndMailsIt) {
  Player p;
  winAndWaitForShare(p);
  services::ResultShare& s = share(p);
  core::GameContext& ctx = p.ctx();
  // No wait stands between this tap and the checks, so the picture must be taken and saved by the
  // time the tap returns.
  ASSERT_TRUE(p.driver().tap("sharebutton"));
  ASSERT_TRUE(ctx.data.current.photoSaved);
  ASSERT_TRUE(s.screenShot);
  const fs::path photo = p.dataDir() / "photo.png";
  // The expected height follows from this texture's own proportions: a texture of 1024 by 768
  // would have to be saved as 512 by 384.
  const engine::Texture& picture = *s.screenShot->texture;
  // Saved 512 units wide on a canvas wider than 512, at one pixel a unit here.
  EXPECT_EQ(pngSize(photo),
            std::make_pair(512, static_cast<int>(std::lround(512 * picture.height() / picture.width()))));
  EXPECT_TRUE(shown(s.screenShot));
  EXPECT_FALSE(shown(s.postcardGroup)) << "the postcard itself is only for the capture";
  // While the menu is open the picture takes the place of the result box, whose group is hidden
  // until the menu closes.
  EXPECT_FALSE(shown(p.ctx().play->resultBox().group()));
  EXPECT_FALSE(shown(s.facebookButton)) << "mail only on this build";
  p.wait(600);
  ASSERT_TRUE(p.driver().tap("mailbutton"));
  ASSERT_TRUE(p.driver().app().mailComposer().showing());
  ASSERT_TRUE(p.driver().tap("mailComposerSend"));
  const std::string mail = readFile(p.dataDir() / p.driver().app().mailComposer().lastWritten());
  EXPECT_NE(mail.find("image/png"), std::string::npos);
  EXPECT_NE(mail.find("photo.png"), std::string::npos);
  // The needle is the encoding of the entire file, so an attachment that was cut short would not
  // match.
  EXPECT_NE(mail.find(engine::base64(readFile(photo), 76)), std::string::npos)
      << "the picture goes along whole";

  // Closed, the picture lies off the screen and the sign is back on the stage.
  const float originalScale = s.screenShot->xScale;
  // Scale and bytes are kept before closing, because reopening has to end with both unchanged.
  const std::string saved = readFile(photo);
  ASSERT_TRUE(p.driver().tap("sharebutton"));
  p.wait(600);
  // The picture is moved aside, not destroyed, since reopening needs the same object. The postcard
  // group, in contrast, is gone after closing.
  EXPECT_TRUE(s.screenShot->x > ctx.W() || s.screenShot->x < 0);
  EXPECT_FALSE(s.postcardGroup);
  EXPECT_EQ(ctx.screen->levelStartTitleGroup->parent(), &p.driver().stage().rootGroup());
  EXPECT_FALSE(shown(s.mailButton));
  EXPECT_EQ(s.shareButton->sequence(), "shareactive");
  EXPECT_TRUE(shown(p.ctx().play->resultBox().group()));

  // Opened again: the same picture, zoomed in from 1.3 times back to its size on the panel.
  const engine::Image* same = s.screenShot.get();
  ASSERT_TRUE(p.driver().tap("sharebutton"));
  EXPECT_EQ(s.screenShot.get(), same);
  // The bound is 1.2 and not 1.3 so that the zoom may already have moved on a little: with an
  // original scale of 0.5 it starts at 0.65 and must still be above 0.6 here.
  EXPECT_GT(s.screenShot->xScale, 1.2f * originalScale);
  p.wait(300);
  EXPECT_NEAR(s.screenShot->xScale, originalScale, 1e-4);
  EXPECT_NEAR(s.screenShot->x, ctx.W() / 2, 1e-3);
  EXPECT_NEAR(s.screenShot->rotation, 0, 1e-4);
  EXPECT_FALSE(s.postcardGroup) << "no second postcard";
  EXPECT_EQ(readFile(photo), saved);
}

TEST(Share, AppleSharesTheCapturedPanelThroughTheShareSheet) {
  Player p("ipad", engine::Store::Apple);
  // The win is spelled out instead of using winAndWaitForShare, because the early press below has
  // to come before the wait for the button.
  ASSERT_TRUE(p.startLevel(kLevel));
  ASSERT_TRUE(p.drawHint(kLevel));
  ASSERT_TRUE(p.playFast());
  services::ResultShare& s = share(p);
  // Before the capture a press is ignored.
  engine::TouchEvent press;
  press.phase = engine::TouchPhase::ended;
  // Calls the handler directly, so the press does not depend on the button being on screen.
  s.sharePhotoButtonTouched(press);
  EXPECT_FALSE(s.menuOpen());
  for (int t = 0; t < 8000 && !shown(s.shareButton); t += 50) p.wait(50);
  ASSERT_TRUE(shown(s.shareButton));
  // Here capture and saving are separate steps: the picture exists, hidden, before the button
  // shows, while photoSaved stays false until the tap writes it. On the Google build there is no
  // picture yet when the button appears.
  ASSERT_TRUE(s.screenShot) << "taken just before the button shows";
  EXPECT_FALSE(shown(s.screenShot));
  EXPECT_FALSE(shown(p.ctx().play->resultBox().frame())) << "the frame shows only for the capture";
  EXPECT_FALSE(p.ctx().data.current.photoSaved);

  ASSERT_TRUE(p.driver().tap("sharebutton"));
  EXPECT_TRUE(p.ctx().data.current.photoSaved);
  // 480 by 480 units around the frame, at one pixel a unit on this device.
  EXPECT_EQ(pngSize(p.dataDir() / "photo.png"), std::make_pair(480, 480));
  const auto& calls = p.ctx().game->platformCalls();
  // The search compares whole entries, so the call has to name exactly this file.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "excludeFromBackup photo.png"), calls.end());
  p.wait(700);
  for (const auto& b : {s.mailButton, s.facebookButton, s.twitterButton}) EXPECT_TRUE(shown(b));
  // The two buttons come to rest S(128) to the left and right of the share button. The wait before
  // has to cover their whole way, as the tolerance leaves no room for a button still moving.
  EXPECT_NEAR(s.facebookButton->x, s.shareButton->x - p.ctx().S(128), 1e-3);
  EXPECT_NEAR(s.twitterButton->x, s.shareButton->x + p.ctx().S(128), 1e-3);

  ASSERT_TRUE(p.driver().tap("twitterbutton"));
  engine::ShareSheet& sheet = p.driver().app().shareSheet();
  ASSERT_TRUE(sheet.showing());
  ASSERT_TRUE(p.driver().tap("shareSheetSend"));
  // The sheet's lastWritten() is a name without extension, shared by a text file and a picture;
  // the mail composer's is used as a complete file name.
  const std::string post = readFile(p.dataDir() / (sheet.lastWritten() + ".txt"));
  EXPECT_NE(post.find("Zembrio " + p.ctx().text("delivers") + " #zembrio"), std::string::npos) << post;
  EXPECT_EQ(pngSize(p.dataDir() / (sheet.lastWritten() + ".png")), std::make_pair(480, 480));
}

TEST(Share, AFailedSaveLeavesNoPhotoAndNothingToSend) {
  Player p;
  // A folder where the picture should go: the write cannot replace it.
  fs::create_directories(p.dataDir() / "photo.png" / "in-the-way");
  winAndWaitForShare(p);
  // The tap and the menu work as usual even though the save fails; the difference is that
  // photoSaved stays false.
  ASSERT_TRUE(p.driver().tap("sharebutton"));
  EXPECT_FALSE(p.ctx().data.current.photoSaved);
  EXPECT_TRUE(fs::is_directory(p.dataDir() / "photo.png"));
  // Looks for leftovers beside the target whose names begin with a dot. The folder photo.png
  // itself does not match that prefix.
  for (const auto& entry : fs::directory_iterator(p.dataDir())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".photo.png")) << "no half-written file";
  }
  p.wait(600);
  ASSERT_TRUE(p.driver().tap("mailbutton"));
  EXPECT_FALSE(p.driver().app().mailComposer().showing());
  EXPECT_FALSE(alertShowing(p)) << "a failed save is not reported";
}

// The two modes fail at different points: CannotSend as soon as the mail button is tapped, Fail
// only after the composer has opened and Send is tapped. Both must end in the same alert.
TEST(Share, AMailThatCannotGoShowsTheFailureAlertAndTheMenuStaysOpen) {
  for (engine::MailMode mode : {engine::MailMode::CannotSend, engine::MailMode::Fail}) {
    SCOPED_TRACE(mode == engine::MailMode::Fail ? "sending fails" : "no mail can be sent");
    Player p("ipad", engine::Store::Google, "de");
    p.driver().app().mailComposer().setMode(mode);
    winAndWaitForShare(p);
    ASSERT_TRUE(p.driver().tap("sharebutton"));
    p.wait(600);
    ASSERT_TRUE(p.driver().tap("mailbutton"));
    if (mode == engine::MailMode::Fail) {
      ASSERT_TRUE(p.driver().tap("mailComposerSend"));
    }
    ASSERT_TRUE(alertShowing(p));
    const core::GameContext& ctx = p.ctx();
    // The title is compared with a German literal, which also proves that the player's language
    // took effect; the other two come from the game's own texts. The order is title, message,
    // button.
    EXPECT_EQ(alertTexts(p), (std::vector<std::string>{"Teilen fehlgeschlagen", ctx.text("mailFailedText"),
                                                       ctx.text("ok")}));
    ASSERT_TRUE(p.driver().tap("alertButton1"));
    EXPECT_FALSE(alertShowing(p));
    EXPECT_TRUE(share(p).menuOpen());
    EXPECT_TRUE(shown(share(p).mailButton));
  }
}

// Retry and leaving take everything down, including the saved file, while a resume is only
// required to hide the menu and bring the result box back.
TEST(Share, RetryLeavingAndResumingPutTheSharingAway) {
  enum class Way { Retry, Leave, Resume };
  for (Way way : {Way::Retry, Way::Leave, Way::Resume}) {
    SCOPED_TRACE(way == Way::Retry ? "retry" : way == Way::Leave ? "leave" : "resume");
    Player p;
    winAndWaitForShare(p);
    services::ResultShare& s = share(p);
    core::GameContext& ctx = p.ctx();
    ASSERT_TRUE(p.driver().tap("sharebutton"));
    ASSERT_TRUE(s.postcardGroup) << "the sign is lent to the postcard while the menu is open";
    p.wait(600);
    if (way == Way::Resume) {
      p.driver().app().suspend();
      p.driver().app().resume();
      EXPECT_FALSE(shown(s.shareButton));
      EXPECT_FALSE(shown(s.mailButton));
      EXPECT_FALSE(shown(s.screenShot));
      EXPECT_TRUE(shown(ctx.play->resultBox().group()));
      // The level is still there after a resume, so the teardown checks below do not apply to it.
      continue;
    }
    if (way == Way::Retry) {
      ASSERT_TRUE(p.driver().tap("resultRetryButton"));
      p.wait(400);
    } else {
      // Leaving is checked straight after this call with no wait, so clearLevel() must finish the
      // cleanup itself; the retry button gets 400 ms.
      ctx.level->clearLevel();
    }
    EXPECT_FALSE(s.screenShot);
    EXPECT_FALSE(s.postcardGroup);
    EXPECT_FALSE(s.postCard);
    ASSERT_TRUE(ctx.screen->levelStartTitleGroup) << "the borrowed sign outlives the postcard";
    EXPECT_EQ(ctx.screen->levelStartTitleGroup->parent(), &p.driver().stage().rootGroup());
    EXPECT_FALSE(ctx.data.current.photoSaved);
    // The file has to go together with the flag, or a picture of the earlier win would stay behind
    // for the next one.
    EXPECT_FALSE(fs::exists(p.dataDir() / "photo.png"));
    EXPECT_FALSE(s.menuOpen());
    for (const auto& b : {s.mailButton, s.facebookButton, s.twitterButton}) {
      // Tests the button's own flag and not shown(), which a hidden parent would satisfy as well.
      // Position and scale must be back at the share button too; with a scaler of 2 the scale is
      // 0.2.
      EXPECT_FALSE(b->isVisible);
      EXPECT_NEAR(b->x, s.shareButton->x, 1e-3);
      EXPECT_NEAR(b->y, s.shareButton->y, 1e-3);
      EXPECT_NEAR(b->xScale, 0.1f * ctx.gui.scaler, 1e-5);
    }
    EXPECT_EQ(s.shareButton->sequence(), "shareactive");
  }
}

TEST(Share, AResumeBeforeTheShareButtonCameKeepsItAway) {
  Player p;
  ASSERT_TRUE(p.startLevel(kLevel));
  ASSERT_TRUE(p.drawHint(kLevel));
  ASSERT_TRUE(p.playFast());
  p.wait(3000);  // the truck has set off; the button is due
  p.driver().app().suspend();
  p.driver().app().resume();
  // Longer than the longest delay in the timing test below (1900 ms), so a button that was merely
  // postponed by the resume would have appeared by now.
  p.wait(4000);
  EXPECT_TRUE(p.ctx().play->resultBox().showing());
  EXPECT_FALSE(shown(share(p).shareButton));
}

// The share button comes a set time after the truck sets off: on Apple devices right after the
// panel's photo, sooner on a replay; elsewhere a little later.
TEST(Share, TheButtonComesWithinItsTimeAfterTheTruckSetsOff) {
  struct Case {
    engine::Store store;
    bool replay;
    // Bounds on the delay in milliseconds, counted from the step in which the truck's departure is
    // noticed.
    long long earliest, latest;
  };
  const Case cases[] = {
      {engine::Store::Apple, false, 1160, 1240},
      {engine::Store::Apple, true, 620, 1120},
      {engine::Store::Google, false, 1400, 1900},
      {engine::Store::Google, true, 1400, 1900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.store == engine::Store::Apple ? "apple" : "google") +
                 (c.replay ? " replay" : ""));
    Player p("ipad", c.store);
    // Must be set before startLevel so that the level is already completed when this run begins.
    if (c.replay) p.ctx().data.progress.levelsCompleted[kLevel] = true;
    ASSERT_TRUE(p.startLevel(kLevel));
    ASSERT_TRUE(p.drawHint(kLevel));
    ASSERT_TRUE(p.playFast());
    // The departure is recognised by its named transition. Single steps are used in place of
    // longer waits because the moment found here is the zero point of the measurement.
    for (int t = 0; t < 6000 && !p.ctx().transitions.contains("cashCarMover"); t += 16) p.driver().step();
    ASSERT_TRUE(p.ctx().transitions.contains("cashCarMover"));
    const long long setOff = p.driver().now();
    while (!shown(share(p).shareButton) && p.driver().now() - setOff < 3000) p.driver().step();
    const long long after = p.driver().now() - setOff;
    // The slack allows for time being sampled one step at a time: the first case accepts 1143 to
    // 1257 ms.
    EXPECT_GE(after, c.earliest - 17);
    EXPECT_LE(after, c.latest + 17);
    EXPECT_EQ(static_cast<bool>(share(p).screenShot), c.store == engine::Store::Apple);
  }
}

TEST(Share, NoPhotoAfterLeavingAndNoShareButtonOnAndroidSix) {
  {
    // The photo's timer goes with the level: leaving just before it leaves no picture behind.
    Player p("ipad", engine::Store::Apple);
    ASSERT_TRUE(p.startLevel(kLevel));
    ASSERT_TRUE(p.drawHint(kLevel));
    ASSERT_TRUE(p.playFast());
    p.wait(3000);
    p.ctx().level->clearLevel();
    // Gives a timer that survived the teardown time to fire, so the missing picture is not just a
    // late one.
    p.wait(3000);
    EXPECT_FALSE(share(p).screenShot);
    EXPECT_FALSE(shown(share(p).shareButton));
  }
  Player p("ipad", engine::Store::Google, "en", "6.0.1");
  ASSERT_TRUE(p.ctx().flags.androidMDevice);
  ASSERT_TRUE(p.startLevel(kLevel));
  ASSERT_TRUE(p.drawHint(kLevel));
  ASSERT_TRUE(p.playFast());
  p.wait(7000);
  // Proves that the win was reached; without it a missing share button would say nothing.
  EXPECT_TRUE(p.ctx().play->resultBox().showing());
  EXPECT_FALSE(shown(share(p).shareButton));
}

// Pictures for looking at (set ZEMBRIO_PLAY_SHOTS to a folder): the share menu over its picture
// and the saved "photo.png" on both builds, and the alert of a mail that cannot go.
TEST(PlayLook, SharePictures) {
  const char* dir = std::getenv("ZEMBRIO_PLAY_SHOTS");
  if (dir == nullptr) GTEST_SKIP() << "set ZEMBRIO_PLAY_SHOTS to take the pictures";
  const fs::path out(dir);
  std::string error;
  for (const char* device : {"ipad", "iphone5"}) {
    for (engine::Store store : {engine::Store::Google, engine::Store::Apple}) {
      // The iPad is the unmarked device: its files end in "apple.png" or "google.png", the others
      // in, say, "apple-iphone5.png".
      const std::string build = std::string(store == engine::Store::Apple ? "apple" : "google") +
                                (std::string(device) == "ipad" ? "" : std::string("-") + device);
      Player p(device, store);
      winAndWaitForShare(p);
      ASSERT_TRUE(p.driver().tap("sharebutton"));
      p.wait(700);
      EXPECT_TRUE(p.driver().shot((out / ("7-share-menu-" + build + ".png")).string(), error)) << error;
      // Overwriting lets the pictures be taken again into the same folder.
      fs::copy_file(p.dataDir() / "photo.png", out / ("8-photo-" + build + ".png"),
                    fs::copy_options::overwrite_existing);
      if (store == engine::Store::Google) {
        p.driver().app().mailComposer().setMode(engine::MailMode::CannotSend);
        ASSERT_TRUE(p.driver().tap("mailbutton"));
        p.wait(100);
        EXPECT_TRUE(p.driver().shot((out / ("9-mail-failed-" + build + ".png")).string(), error)) << error;
      }
    }
  }
}

}  // namespace
}  // namespace zembrio::testing
