// Sharing a won result: the result box's share button opens a small menu of service buttons
// over a picture of the result, saved as "photo.png" in the documents folder, which the mail
// composer or the share sheet then sends with a line about the game. On Apple devices the
// picture is a capture of the result panel taken while the truck drives, and the menu offers
// mail, Facebook and Twitter; elsewhere it is a postcard in the colour of the last delivery's
// truck with the level's title sign on it, made at the first press, and the menu offers mail.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::services {

// Text for an HTML body: & < > " ' become entities, so no text can open a tag or an attribute.
std::string escapeHtml(std::string_view text);
// The mail's HTML body: the prefix ("¡" in Spanish), the game's name in bold, the tagline, two
// line breaks and the download address. Only the markup around them is ours; every text is
// escaped.
std::string shareMailBody(std::string_view language, std::string_view delivers, std::string_view downloadUrl);
// The share sheet's message: the prefix, the game's name, the tagline, the hashtag for Twitter
// only, and a line break.
std::string shareSheetMessage(std::string_view language, std::string_view delivers, bool twitter);
// The postcard's image key by the colour of the last delivery's truck (red for any other).
std::string postcardImageKey(std::string_view truckColour);
// The postcard's image size (content units, square) for a content width: 512 on a canvas wider
// than 512, else 256; the card is then scaled to 1.2 content widths.
float postcardImageSize(float contentWidth);

class ResultShare {
 public:
  static constexpr const char* kPhotoFile = "photo.png";

  explicit ResultShare(core::GameContext& ctx) : ctx_(ctx) {}
  ResultShare(const ResultShare&) = delete;
  ResultShare& operator=(const ResultShare&) = delete;

  // Builds the share button and, behind it, the three service buttons into the result box's
  // button group, at (x, y); `scene` is the result box's scene group, `panel` its panel and
  // `frame` the photo frame.
  void create(engine::Group& buttons, engine::Handle<engine::Group> scene,
              engine::Handle<engine::Image> panel, engine::Handle<engine::Image> frame, float x, float y);

  // The result box enters: the button hides until the level end shows it.
  void hideButton();
  // The truck sets off: on Apple devices the panel's photo, then the button; elsewhere the
  // button alone; after the delays of a first completion or a replay.
  void truckSetOff(bool firstCompletion);
  // The capture of the result panel (Apple devices), as the level end takes it.
  void takePhoto();

  bool sharePhotoButtonTouched(const engine::TouchEvent& event);
  bool shareServiceButtonTouched(const std::string& type, const engine::TouchEvent& event);

  // `resetShareButtons`, with what goes with it: the menu closed and hidden, `photoSaved`
  // cleared and the file deleted, the picture and the postcard removed, the title sign back
  // on the stage.
  void reset();
  // The game came back to the foreground (not on Apple devices): this result cannot be shared
  // again.
  void resumed();

  bool menuOpen() const { return shareButton && !isActive_; }

  engine::Handle<engine::Sprite> shareButton, mailButton, facebookButton, twitterButton;
  engine::Handle<engine::Image> screenShot, postCard;
  engine::Handle<engine::Group> postcardGroup;

 private:
  void showButton();
  void makePostcard();
  void openMenu();
  void closeMenu();
  // Writes the picture as shown, `widthUnits` wide, into "photo.png"; true when written whole.
  bool savePhoto(float widthUnits);
  void sendMail();
  void showMailFailed();
  void removePictures();

  core::GameContext& ctx_;
  engine::Handle<engine::Group> scene_;
  engine::Handle<engine::Image> panel_, frame_;
  bool isActive_ = true;
  float shareX_ = 0, shareY_ = 0;
  float serviceScale_ = 0.1f;  // the service buttons' `originalScale`
  float screenShotOriginalX_ = 0, screenShotOriginalScale_ = 1;
  // The title sign, borrowed for the postcard.
  float signPreviousY_ = 0, signOriginalScale_ = 1, signShotX_ = 0, signShotY_ = 0;
  engine::Handle<engine::Group> mailAlert_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zembrio::services
