/*
 * Builds the card's objects once in one group and afterwards only moves, shows or rewrites them.
 * create() lays the children out in screen coordinates, so show() can place the whole card through
 * the group's offset, where 0 means the bottom of the screen. The texts hold copies of the
 * progress numbers and change only through the setters or refreshNumbers(), which need create() to
 * have run.
 */
#include "services/coin_card.h"

#include "board/sprite_sheets.h"

namespace zembrio::services {

namespace {
const engine::Color kGold{1.0f, 0.82f, 0.2f, 1};
const engine::Color kGrey{0.9f, 0.9f, 0.92f, 1};
const engine::Color kShadow{0.16f, 0.2f, 0.27f, 1};
}  // namespace

std::string cardNumber(int n) { return " " + std::to_string(n); }

// A living licenseGroup is the sign that the card exists, so repeated calls keep the objects and
// their present state.
void CoinCard::create() {
  if (created()) return;
  core::GameContext& ctx = ctx_;
  const float W = ctx.W(), H = ctx.H();
  licenseGroup = ctx.stage().rootGroup().newGroup("licenseGroup");
  licenseGroup->isVisible = false;

  trophyButton = ctx.sheets->newSprite(*licenseGroup, "settingButtonSequenceData",
                                       ctx.flags.isApple ? "trophyactive" : "controlleractive");
  trophyButton->name = "trophyButton";
  trophyButton->xScale = trophyButton->yScale = ctx.gui.scaler;
  trophyButton->setReferencePoint(engine::ReferencePoint::bottomRight);
  // The reference point is the bottom right corner, so the button stands on the screen's lower
  // edge, and its resting place is kept in the two public fields.
  trophyButton->x = trophyOriginalX = W - ctx.S(12);
  trophyButton->y = trophyOriginalY = H;

  // Without a game network (the development simulator only) the coin moves left to fill the gap.
  const float coinX = W / 2 - ctx.S(ctx.flags.isSimulatorRun ? 182 : 167);
  const float coinY = H - ctx.S(60);
  const float checkX = coinX + ctx.S(210);
  const float textY = coinY - ctx.S(12);
  engine::TextStyle style{.font = ctx.gui.font, .size = ctx.S(48)};
  // The position is set again after the change of reference point, so that x marks the left end of
  // the text and longer numbers grow to the right.
  auto text = [&](int n, float x, float y, engine::Color c, const char* name) {
    auto t = licenseGroup->newText(cardNumber(n), x, y, style);
    t->name = name;
    t->setReferencePoint(engine::ReferencePoint::centerLeft);
    t->x = x;
    t->y = y;
    t->fill = c;
    return t;
  };
  const int money = ctx.data.progress.money, done = ctx.data.progress.numberOfLevelsCompleted;
  // Each shadow is made before its number, so the number is drawn on top, with the shadow 4 units
  // to the right and below.
  moneyCountShadow = text(money, coinX + ctx.S(44), textY + ctx.S(4), kShadow, "moneyCountShadow");
  moneyCount = text(money, coinX + ctx.S(40), textY, kGold, "moneyCount");
  levelCompletionCountShadow =
      text(done, checkX + ctx.S(44), textY + ctx.S(4), kShadow, "levelCompletionCountShadow");
  levelCompletionCount = text(done, checkX + ctx.S(40), textY, kGrey, "levelCompletionCount");

  licenseCoin = licenseGroup->newImageRect(ctx.sheets->imageFile("licenseCoin"), ctx.S(84), ctx.S(84));
  licenseCoin->name = "licenseCoin";
  licenseCoin->x = coinX;
  licenseCoin->y = coinY;
  licenseCheckmark = licenseGroup->newImageRect(ctx.sheets->imageFile("licenseCheck"), ctx.S(84), ctx.S(84));
  licenseCheckmark->name = "licenseCheckmark";
  licenseCheckmark->x = checkX;
  licenseCheckmark->y = coinY;
}

void CoinCard::setResultPanelPosition(float x, float y) {
  // Without this flag a panel placed at 0, 0 could not be told from one never placed.
  panelPlaced_ = true;
  panelX_ = x;
  panelY_ = y;
}

void CoinCard::show(std::string_view mode) {
  for (auto* t : {&moneyCount, &moneyCountShadow}) (*t)->xScale = (*t)->yScale = 1;
  if (!created()) return;
  if (mode == "hidden") {
    licenseGroup->isVisible = false;
    licenseGroup->x = licenseGroup->y = 0;
  } else if (mode == "show") {
    // The result panel stands centred 80 above the screen's centre unless told otherwise.
    const float px = panelPlaced_ ? panelX_ : ctx_.W() / 2;
    const float py = panelPlaced_ ? panelY_ : ctx_.H() / 2 - ctx_.S(80);
    licenseGroup->x = ctx_.S(380) - px;
    licenseGroup->y = ctx_.S(45) - py;
    licenseGroup->isVisible = true;
    licenseGroup->alpha = 1;
    trophyButton->isVisible = false;
    licenseGroup->toFront();
  } else if (mode == "showfull") {
    // Undoes the shift a former "show" may have left, bringing the card back to the bottom of the
    // screen.
    licenseGroup->x = licenseGroup->y = 0;
    licenseGroup->isVisible = true;
    licenseGroup->alpha = 1;
    licenseGroup->toFront();
    // Read again at each showing, because "show" hides the button and the player's refusal may
    // have come since.
    trophyButton->isVisible = !ctx_.data.online.gameCenterCanceled;
  }
}

// Number and shadow are separate texts and must change together. Neither this nor
// setLevelsCompleted writes to the progress data.
void CoinCard::setMoney(int money) {
  moneyCount->setText(cardNumber(money));
  moneyCountShadow->setText(cardNumber(money));
}

void CoinCard::setLevelsCompleted(int count) {
  levelCompletionCount->setText(cardNumber(count));
  levelCompletionCountShadow->setText(cardNumber(count));
}

void CoinCard::refreshNumbers() {
  setMoney(ctx_.data.progress.money);
  setLevelsCompleted(ctx_.data.progress.numberOfLevelsCompleted);
}

}  // namespace zembrio::services
