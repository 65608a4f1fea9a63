/*
 * Lets the player share a picture of the result by mail or through the system share sheet. On
 * Apple devices takePhoto() captures the panel while the scene runs, and the first touch saves it;
 * elsewhere the first touch builds, captures and saves a postcard. The share button then toggles
 * between openMenu() and closeMenu(), with isActive_ true while the menu is closed. Sending
 * depends on current.photoSaved, which is true only after the file was written. The level's title
 * sign is borrowed for both pictures and has to be returned to the root group before a postcard
 * group is removed. reset() clears it all for the next result.
 */
#include "services/result_share.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "engine/alert.h"
#include "engine/mail_composer.h"
#include "engine/picture.h"
#include "engine/share_sheet.h"
#include "engine/transition.h"
#include "services/service_ids.h"
#include "services/services.h"

namespace zembrio::services {

namespace {

constexpr const char* kButtonTable = "nextButtonSequenceData";

// The two bytes are the UTF-8 form of the inverted exclamation mark that opens a Spanish
// exclamation. The language code must match exactly, in capitals.
std::string prefixFor(std::string_view language) { return language == "ES" ? "\xC2\xA1" : ""; }

}  // namespace

// One pass over the source, so the ampersands it writes are not escaped again: "a<b & c" becomes
// "a&lt;b &amp; c". Bytes of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string escapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The pieces are escaped one by one and the markup is added around them; escaping the finished
// body would turn the tags into visible text.
std::string shareMailBody(std::string_view language, std::string_view delivers,
                          std::string_view downloadUrl) {
  return escapeHtml(prefixFor(language)) + "<b>Zembrio</b> " + escapeHtml(delivers) + "<br><br>" +
         escapeHtml(downloadUrl);
}

// Plain text, so nothing is escaped here. The tag is added for Twitter only, and the line break
// ends the message in every case.
std::string shareSheetMessage(std::string_view language, std::string_view delivers, bool twitter) {
  return prefixFor(language) + "Zembrio " + std::string(delivers) + (twitter ? " #zembrio" : "") + "\n";
}

// Red is the fallback, for "red" itself as well as for an empty or unknown colour.
std::string postcardImageKey(std::string_view truckColour) {
  if (truckColour == "blue") return "postCardBlue";
  if (truckColour == "yellow") return "postCardYellow";
  if (truckColour == "green") return "postCardGreen";
  if (truckColour == "white") return "postCardWhite";
  if (truckColour == "pink") return "postCardPink";
  return "postCardRed";
}

// Used for the card image and again for the width of the saved file. A content width of 640 gives
// 512; exactly 512 still gives 256.
float postcardImageSize(float contentWidth) { return contentWidth > 512 ? 512.f : 256.f; }

// Scene, panel and frame belong to the result box; only handles to them are kept. x and y become
// the home of all four buttons.
void ResultShare::create(engine::Group& buttons, engine::Handle<engine::Group> scene,
                         engine::Handle<engine::Image> panel, engine::Handle<engine::Image> frame, float x,
                         float y) {
  core::GameContext& ctx = ctx_;
  scene_ = std::move(scene);
  panel_ = std::move(panel);
  frame_ = std::move(frame);
  shareX_ = x;
  shareY_ = y;
  serviceScale_ = 0.1f * ctx.gui.scaler;
  // Service buttons start hidden at a tenth of full size on the share button's own spot, so
  // opening the menu makes them grow out of it. The share button is created after them and covers
  // them.
  auto service = [&](const char* sequence, const char* name, const char* type) {
    auto b = ctx.sheets->newSprite(buttons, kButtonTable, sequence);
    b->name = name;
    b->x = x;
    b->y = y;
    b->xScale = b->yScale = serviceScale_;
    b->isVisible = false;
    // The listener outlives this call, so it captures its own copy of the type.
    const std::string kind = type;
    b->addTouchListener(
        [this, kind](const engine::TouchEvent& e) { return shareServiceButtonTouched(kind, e); });
    return b;
  };
  mailButton = service("mailactive", "mailbutton", "mail");
  facebookButton = service("facebookactive", "facebookbutton", "facebook");
  twitterButton = service("twitteractive", "twitterbutton", "twitter");
  shareButton = ctx.sheets->newSprite(buttons, kButtonTable, "shareactive");
  shareButton->name = "sharebutton";
  shareButton->x = x;
  shareButton->y = y;
  shareButton->xScale = shareButton->yScale = ctx.gui.scaler;
  shareButton->isVisible = false;
  shareButton->addTouchListener([this](const engine::TouchEvent& e) { return sharePhotoButtonTouched(e); });
  // True means the menu is closed and the next touch opens it.
  isActive_ = true;
}

void ResultShare::hideButton() {
  if (shareButton) shareButton->isVisible = false;
}

// With androidMDevice set the button never appears, so no postcard is made there either.
void ResultShare::showButton() {
  if (!shareButton || ctx_.flags.androidMDevice) return;
  shareButton->isVisible = true;
}

void ResultShare::truckSetOff(bool firstCompletion) {
  core::GameContext& ctx = ctx_;
  const bool apple = ctx.flags.isApple;
  // On a first completion the truck stops after 1000 ms and the top coin leaves at 1100, so a
  // photo at about 1160 to 1240 ms shows coins in flight. On a replay it falls between 620 and
  // 1120 ms, while the truck is still driving. Other platforms take no photo, and the delay only
  // times the button.
  const int delay = !apple            ? 1200 + ctx.randomInt(200, 700)
                    : firstCompletion ? 1200 + ctx.randomInt(-40, 40)
                                      : 420 + ctx.randomInt(200, 700);
  ctx.timers.store("photoShootTimer",
                   ctx.scheduler().performWithDelay(delay, [this, apple](const engine::TimerEvent&) {
                     // The photo comes first, because a touch on an Apple device does nothing
                     // until a picture exists. It also keeps the capture from being taken after
                     // the button is shown.
                     if (apple) takePhoto();
                     showButton();
                   }));
}

// Dresses the scene for one capture and undoes it at once: frame shown, licence card hidden, title
// sign shrunk and laid over the panel. Everything is put back before the capture is checked, so a
// failed one leaves no trace on the screen.
void ResultShare::takePhoto() {
  core::GameContext& ctx = ctx_;
  if (!frame_ || !scene_) return;
  if (screenShot) screenShot->removeSelf();
  screenShot = {};
  engine::Group& root = ctx.stage().rootGroup();
  frame_->isVisible = true;
  auto card = ctx.services->coinCard().licenseGroup;
  // The card's former state is remembered because it may have been hidden already and must then
  // stay hidden.
  const bool cardShown = card && card->isVisible;
  if (card) card->isVisible = false;
  // The level's title sign, laid over the top of the panel in front of the frame.
  auto sign = ctx.screen ? ctx.screen->levelStartTitleGroup : engine::Handle<engine::Group>{};
  float signX = 0, signY = 0, signXScale = 1, signYScale = 1;
  const float frameHeight = frame_->height * frame_->yScale;
  if (sign) {
    signX = sign->x, signY = sign->y, signXScale = sign->xScale, signYScale = sign->yScale;
    sign->xScale = 0.7f * signXScale;
    sign->yScale = 0.7f * signYScale;
    sign->x += ctx.S(110);
    sign->y = frame_->y - 0.45f * frameHeight;
    scene_->insert(scene_->indexOf(frame_.get()) + 1, sign);
  }
  const engine::Point centre = frame_->localToContent(0, 0);
  // The cut is 480 by 480 units inside the 512 unit frame image, with its centre 4 units left of
  // and 6 above the frame's.
  const engine::Bounds area{centre.x - ctx.S(244), centre.y - ctx.S(246), centre.x + ctx.S(236),
                            centre.y + ctx.S(234)};
  std::shared_ptr<engine::Texture> picture = ctx.app.captureScreen(area);
  scene_->x = scene_->y = 0;
  frame_->isVisible = false;
  if (card) card->isVisible = cardShown;
  if (sign) {
    // Back from the scene group to the root, with the position and scales saved above; otherwise
    // the sign would move and hide with the panel.
    root.insert(sign);
    sign->x = signX, sign->y = signY, sign->xScale = signXScale, sign->yScale = signYScale;
  }
  if (!picture) return;
  screenShot = root.newImage(picture);
  screenShot->name = "screenShot";
  screenShot->x = ctx.W() / 2;
  screenShot->y = ctx.H() / 2;
  // Kept out of sight until the share button is touched.
  screenShot->isVisible = false;
  screenShotOriginalX_ = screenShot->x;
  screenShotOriginalScale_ = screenShot->xScale;
}

// Assembles card and sign in a group, captures that group and saves the result. On success the
// hidden group keeps the sign until closeMenu() or removePictures() gives it back; on failure the
// sign is returned here and the card is dropped.
void ResultShare::makePostcard() {
  core::GameContext& ctx = ctx_;
  engine::Group& root = ctx.stage().rootGroup();
  const float W = ctx.W(), H = ctx.H();
  postcardGroup = root.newGroup("postcardGroup");
  if (!postCard) {
    const float size = postcardImageSize(W);
    postCard = postcardGroup->newImageRect(
        ctx.sheets->imageFile(postcardImageKey(ctx.data.current.latestCarColor)), size, size);
    postCard->name = "postCard";
    // Makes the card 1.2 times as wide as the screen. For W = 640 the image is 512 units, the
    // scale 1.5 and the width 768.
    postCard->xScale = postCard->yScale = 1.2f * (W / size);
  } else {
    postcardGroup->insert(postCard);
  }
  auto sign = ctx.screen ? ctx.screen->levelStartTitleGroup : engine::Handle<engine::Group>{};
  if (sign) {
    signPreviousY_ = sign->y;
    signOriginalScale_ = sign->xScale;
    postcardGroup->insert(sign);
    sign->xScale = sign->yScale = 1.5f;
    signShotX_ = sign->x;
    signShotY_ = sign->y;
    // Measured after scaling to 1.5, since the offset depends on the enlarged width: a sign 300
    // units wide moves 210 to the left of the card's centre. Vertically it sits on the card's top
    // edge.
    const engine::Bounds b = sign->contentBounds();
    sign->x = postCard->x - 0.7f * (b.xMax - b.xMin);
    sign->y = postCard->y - postCard->height * postCard->yScale / 2;
  }
  postcardGroup->x = W / 2;
  postcardGroup->y = H / 2;
  std::shared_ptr<engine::Texture> picture = ctx.app.captureObject(*postcardGroup);
  if (sign) {
    sign->xScale = sign->yScale = signOriginalScale_;
    sign->x = signShotX_;
    sign->y = signShotY_;
  }
  if (!picture) {
    // No picture: the sign goes home and nothing is left half made.
    if (sign) {
      sign->y = signPreviousY_;
      root.insert(sign);
    }
    postcardGroup->removeSelf();
    postcardGroup = {};
    // The card was a child of the removed group, so its handle is cleared too; the next try then
    // builds a new one instead of inserting a dead object.
    postCard = {};
    return;
  }
  screenShot = root.newImage(picture);
  screenShot->name = "screenShot";
  screenShot->x = W / 2;
  screenShot->y = H / 2;
  const float savedWidth = postcardImageSize(W);
  // Texture pixels to units: a capture 1024 pixels wide shown at 512 units gets scale 0.5.
  screenShot->xScale = screenShot->yScale = savedWidth / picture->width();
  screenShotOriginalX_ = screenShot->x;
  screenShot->toFront();
  const bool saved = savePhoto(savedWidth);
  // After saving, the picture gets its display size, three quarters of the screen width.
  // openMenu() returns to this scale after its opening bounce.
  screenShotOriginalScale_ = 0.75f * W / picture->width();
  screenShot->xScale = screenShot->yScale = screenShotOriginalScale_;
  ctx.data.current.photoSaved = saved;
  postcardGroup->isVisible = false;
}

// Writes the picture at the device's resolution and keeps its proportions. A 320 by 240 texture at
// 160 units and 2 pixels per unit is encoded as 320 by 240.
bool ResultShare::savePhoto(float widthUnits) {
  if (!screenShot || !screenShot->texture) return false;
  const engine::Texture& picture = *screenShot->texture;
  // The height is divided by the width below, so an empty texture has to be turned away first.
  if (picture.width() <= 0 || picture.height() <= 0) return false;
  const double perUnit = ctx_.app.pixelsPerUnit();
  const int w = static_cast<int>(std::lround(widthUnits * perUnit));
  const int h = static_cast<int>(std::lround(widthUnits * picture.height() / picture.width() * perUnit));
  const std::optional<std::string> png = engine::encodePng(picture, w, h);
  // False when encoding or writing fails; callers store the result as photoSaved, which blocks
  // sending.
  return png && ctx_.files().writeAtomic(kPhotoFile, *png).ok();
}

// Prepares the picture on first use, then toggles the menu. The picture survives closing, so
// reopening needs no second capture.
bool ResultShare::sharePhotoButtonTouched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended || !shareButton) return true;
  core::GameContext& ctx = ctx_;
  core::LevelFlags& current = ctx.data.current;
  const bool apple = ctx.flags.isApple;
  // Before the panel's capture there is nothing to share.
  if (apple && !screenShot && !current.photoSaved) return true;
  if (!apple && !screenShot) makePostcard();
  // The postcard may have failed, and both menu functions use screenShot without checking it.
  if (!screenShot) return true;
  if (apple && !current.photoSaved) {
    screenShot->isVisible = true;
    scene_->isVisible = false;
    screenShot->xScale = screenShot->yScale = screenShotOriginalScale_;
    screenShot->x = ctx.W() / 2;
    screenShot->y = ctx.H() / 2;
    // The file's width is the width the picture has on screen. A failed save leaves the flag
    // false, so the next touch tries again.
    current.photoSaved =
        savePhoto(screenShot->texture ? screenShot->texture->width() * screenShotOriginalScale_ : 0);
    if (current.photoSaved) ctx.game->platformCall(std::string("excludeFromBackup ") + kPhotoFile);
  }
  ctx.services->playSound("switchsound");
  if (isActive_) {
    openMenu();
  } else {
    closeMenu();
  }
  return true;
}

void ResultShare::openMenu() {
  core::GameContext& ctx = ctx_;
  engine::Scheduler& sched = ctx.scheduler();
  const bool apple = ctx.flags.isApple;
  mailButton->isVisible = true;
  if (apple) facebookButton->isVisible = twitterButton->isVisible = true;
  // Spreads the start times: with all three services D is 200 and they leave at 0, 100 and 200 ms.
  // With mail alone D is 0 and it starts at once.
  const int D = (facebookButton->isVisible ? 100 : 0) + (twitterButton->isVisible ? 100 : 0);

  shareButton->setSequence("sharedown");
  // Set 16 units low and eased back, as feedback for the press.
  shareButton->y = shareY_ + ctx.S(16);
  ctx.transitions.store("shareButtonTrans",
                        engine::to(sched, shareButton, {.y = shareY_}, 400, 0, engine::easing::inOutQuad));
  isActive_ = false;

  const float panelX = panel_->x, panelY = panel_->y;
  // Appears at 1.3 times its size and settles within 150 ms. Rotation is reset because closeMenu()
  // throws the picture away spinning.
  screenShot->xScale = screenShot->yScale = 1.3f * screenShotOriginalScale_;
  screenShot->x = apple ? panelX : screenShotOriginalX_;
  screenShot->y = panelY;
  screenShot->rotation = 0;
  screenShot->isVisible = true;
  screenShot->toFront();
  if (!apple) {
    if (ctx.screen && ctx.screen->levelStartTitleGroup) ctx.screen->levelStartTitleGroup->isVisible = false;
    if (auto card = ctx.services->coinCard().licenseGroup) card->isVisible = false;
  }
  // The buttons sit in another group, so hiding the scene leaves them on screen.
  scene_->isVisible = false;

  const float shareTop = shareButton->y - shareButton->height * shareButton->yScale / 2;
  const float panelBottom = panelY + panel_->height * panel_->yScale / 2;
  // Halfway between the panel's lower edge and the share button's top: edges at 640 and 800 put
  // the row at 720.
  const float rowY = (shareTop + panelBottom) / 2;
  // A close still under way would pull the buttons back and hide them at its end, so its
  // transitions stop before the new ones are stored.
  for (const char* name :
       {"shareButtonTrans1", "shareButtonTrans2", "shareButtonTrans3", "screenShotAnimator"})
    ctx.transitions.cancel(name);
  ctx.transitions.store(
      "screenShotAnimator",
      engine::to(sched, screenShot, {.xScale = screenShotOriginalScale_, .yScale = screenShotOriginalScale_},
                 150));
  const float s = ctx.gui.scaler;
  auto move = [&](const engine::Handle<engine::Sprite>& b, float x, int delay, const char* name) {
    ctx.transitions.store(name, engine::to(sched, b, {.x = x, .y = rowY, .xScale = s, .yScale = s}, 500,
                                           delay, engine::easing::inOutQuad));
  };
  move(facebookButton, shareX_ - ctx.S(128), 0, "shareButtonTrans2");
  move(mailButton, shareX_, D / 2, "shareButtonTrans1");
  move(twitterButton, shareX_ + ctx.S(128), D, "shareButtonTrans3");
}

// Reverses openMenu(): the scene returns, the services shrink back under the share button and the
// picture flies off. screenShot itself is kept for reopening.
void ResultShare::closeMenu() {
  core::GameContext& ctx = ctx_;
  engine::Scheduler& sched = ctx.scheduler();
  engine::Group& root = ctx.stage().rootGroup();
  const bool apple = ctx.flags.isApple;
  const int D = (facebookButton->isVisible ? 100 : 0) + (twitterButton->isVisible ? 100 : 0);

  if (postCard) postCard->removeSelf();
  postCard = {};
  if (postcardGroup) {
    if (auto sign = ctx.screen ? ctx.screen->levelStartTitleGroup : engine::Handle<engine::Group>{}) {
      // The sign leaves the postcard group before that group is removed, since removal would take
      // it along. Its scale was already restored by makePostcard().
      sign->y = signPreviousY_;
      root.insert(sign);
    }
    postcardGroup->removeSelf();
    postcardGroup = {};
  }

  // The picture is thrown off the screen, to one side or the other, and stays there.
  const bool right = ctx.randomInt(0, 1) == 1;
  const float side = right ? 1.f : -1.f;
  const float turn = side * static_cast<float>(ctx.randomInt(30, 360));
  // The target lies half a screen beyond the edge: for W = 640 that is x = 960 or x = -320. The
  // spin of 30 to 360 degrees follows the same side.
  ctx.transitions.store("screenShotAnimator", engine::to(sched, screenShot,
                                                         {.x = right ? 1.5f * ctx.W() : -0.5f * ctx.W(),
                                                          .y = screenShot->y - ctx.S(200),
                                                          .xScale = screenShot->xScale / 2,
                                                          .yScale = screenShot->yScale / 2,
                                                          .rotation = turn},
                                                         400, 0, engine::easing::inQuad));
  scene_->isVisible = true;
  isActive_ = true;

  for (const char* name : {"shareButtonTrans1", "shareButtonTrans2", "shareButtonTrans3"})
    ctx.transitions.cancel(name);
  const float home = serviceScale_;
  auto back = [&](const engine::Handle<engine::Sprite>& b, int delay, const char* name,
                  std::function<void()> done) {
    ctx.transitions.store(
        name, engine::to(sched, b, {.x = shareX_, .y = shareY_, .xScale = home, .yScale = home}, 250, delay,
                         engine::easing::inOutQuad, std::move(done)));
  };
  back(facebookButton, 0, "shareButtonTrans2", {});
  back(mailButton, D / 4, "shareButtonTrans1", {});
  // With all three shown this button starts last, at 100 ms against 0 and 50, so its end marks the
  // end of the whole move and carries the tidying. It is run even where the button is hidden,
  // because the callback is needed there too.
  back(twitterButton, D / 2, "shareButtonTrans3", [this, apple] {
    core::GameContext& c = ctx_;
    mailButton->isVisible = facebookButton->isVisible = twitterButton->isVisible = false;
    shareButton->setSequence("shareactive");
    // Matches the branch in openMenu() that hid the title sign and the licence card on these
    // platforms.
    if (!apple) {
      if (c.screen && c.screen->levelStartTitleGroup) c.screen->levelStartTitleGroup->isVisible = true;
      if (auto card = c.services->coinCard().licenseGroup) card->isVisible = true;
    }
  });

  shareButton->y = shareY_ + ctx.S(16);
  ctx.transitions.store("shareButtonTrans",
                        engine::to(sched, shareButton, {.y = shareY_}, 400, 0, engine::easing::inOutQuad));
}

bool ResultShare::shareServiceButtonTouched(const std::string& type, const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended) return true;
  core::GameContext& ctx = ctx_;
  // Nothing is sent without this result's picture.
  if (!ctx.data.current.photoSaved) return true;
  if (type == "mail") {
    sendMail();
  } else {
    // The type doubles as the service name. The sheet's answer is ignored, so a cancelled share
    // changes nothing here.
    ctx.app.shareSheet().show(
        {.service = type,
         .message = shareSheetMessage(ctx.language, ctx.text("delivers"), type == "twitter"),
         .imageFile = kPhotoFile,
         .url = downloadUrl(ctx.app)},
        [](bool) {});
  }
  if (ctx.screen && ctx.screen->levelStartTitleGroup) ctx.screen->levelStartTitleGroup->toFront();
  return true;
}

// Failure can show up in two ways: compose() returns false when the composer does not open, or its
// callback reports Failed later. Both lead to the same alert.
void ResultShare::sendMail() {
  core::GameContext& ctx = ctx_;
  engine::MailMessage message{
      .to = {},
      .subject = ctx.text("greetings"),
      .htmlBody = shareMailBody(ctx.language, ctx.text("delivers"), downloadUrl(ctx.app)),
      .attachments = {{kPhotoFile, "image/png", kPhotoFile}}};
  // The composer answers later; by then the game may have gone.
  std::weak_ptr<bool> alive = alive_;
  // The expiry check has to stand first, because showMailFailed() uses members of this object.
  const bool opened = ctx.app.mailComposer().compose(std::move(message), [this, alive](engine::MailResult r) {
    if (!alive.expired() && r == engine::MailResult::Failed) showMailFailed();
  });
  if (!opened) showMailFailed();
}

void ResultShare::showMailFailed() {
  // One alert at a time: a second failure while it is open adds nothing.
  if (mailAlert_.alive()) return;
  core::GameContext& ctx = ctx_;
  mailAlert_ = engine::showAlert(ctx.stage(), {.title = ctx.text("mailFailedTitle"),
                                               .message = ctx.text("mailFailedText"),
                                               .buttons = {ctx.text("ok")},
                                               .font = ctx.gui.textFont()});
}

// Can be called in any state, since each object is checked before it is removed. Handles are
// cleared so that later tests see that no picture exists.
void ResultShare::removePictures() {
  core::GameContext& ctx = ctx_;
  if (screenShot) screenShot->removeSelf();
  screenShot = {};
  if (postCard) postCard->removeSelf();
  postCard = {};
  if (postcardGroup) {
    // The borrowed sign must not go with the postcard.
    if (auto sign = ctx.screen ? ctx.screen->levelStartTitleGroup : engine::Handle<engine::Group>{}) {
      sign->y = signPreviousY_;
      sign->xScale = sign->yScale = signOriginalScale_;
      ctx.stage().rootGroup().insert(sign);
    }
    postcardGroup->removeSelf();
    postcardGroup = {};
  }
}

// Flag and file go together, so the service buttons cannot send a picture that is no longer there.
void ResultShare::reset() {
  core::GameContext& ctx = ctx_;
  ctx.data.current.photoSaved = false;
  // The picture of the last result is not offered again.
  ctx.files().remove(kPhotoFile);
  // Cancelled before the pictures are removed, so no running transition is left moving a removed
  // object or undoing the positions set below.
  for (const char* name : {"shareButtonTrans", "shareButtonTrans1", "shareButtonTrans2", "shareButtonTrans3",
                           "screenShotAnimator"})
    ctx.transitions.cancel(name);
  removePictures();
  isActive_ = true;
  // Everything above also works before create(); from here on the buttons are needed.
  if (!shareButton) return;
  shareButton->setSequence("shareactive");
  shareButton->y = shareY_;
  const std::pair<engine::Handle<engine::Sprite>*, const char*> services[] = {
      {&mailButton, "mailactive"}, {&facebookButton, "facebookactive"}, {&twitterButton, "twitteractive"}};
  for (auto [button, sequence] : services) {
    (*button)->x = shareX_;
    (*button)->y = shareY_;
    (*button)->xScale = (*button)->yScale = serviceScale_;
    (*button)->setSequence(sequence);
    (*button)->isVisible = false;
  }
}

// Only hides the picture and keeps it with its file; throwing them away is left to reset(). The
// scene is shown again because an open menu had hidden it.
void ResultShare::resumed() {
  if (!shareButton) return;
  // A button still to come would offer the result again.
  ctx_.timers.cancel("photoShootTimer");
  shareButton->isVisible = false;
  mailButton->isVisible = false;
  if (screenShot) {
    screenShot->isVisible = false;
    if (scene_) scene_->isVisible = true;
  }
}

}  // namespace zembrio::services
