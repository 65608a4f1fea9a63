// Drawing kit shared by the menu, headquarters and interface painters: one palette and
// one set of shapes, so every button, panel and sign of the game looks like part of one set.
// Everything draws into a cairo context in frame pixels; nothing here keeps state.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "draw.h"

namespace zembrio::assetgen::ui {

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

constexpr Rgb hex(std::uint32_t v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
constexpr Rgb rgbOf(Color c) { return {c.r, c.g, c.b}; }

// Paths come from the art tool's own helpers.
using assetgen::ellipsePath;
using assetgen::roundedRectPath;
using assetgen::starPath;

Rgb mix(Rgb a, Rgb b, double t);
// f below 1 darkens towards black, above 1 lightens towards white (2 = white).
Rgb shade(Rgb c, double f);
Rgb grey(Rgb c);  // the same brightness without colour, for locked or idle looks
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// The game's palette (the board's own where they share a colour), plus the interface's extras.
namespace pal {
constexpr Rgb kOutline = rgbOf(palette::kOutline);
constexpr Rgb kWhite = hex(0xffffff);
constexpr Rgb kGrass = rgbOf(palette::kGrass);
constexpr Rgb kGrassLight = rgbOf(palette::kGrassLight);
constexpr Rgb kGrassDark = rgbOf(palette::kGrassDark);
constexpr Rgb kSand = rgbOf(palette::kBank);
constexpr Rgb kSandDark = hex(0xd8ba6e);
constexpr Rgb kSea = rgbOf(palette::kWater);
constexpr Rgb kSeaDeep = rgbOf(palette::kWaterDeep);
constexpr Rgb kSeaLight = rgbOf(palette::kWaterLight);
constexpr Rgb kAsphalt = rgbOf(palette::kAsphalt);
constexpr Rgb kAsphaltDark = rgbOf(palette::kAsphaltDark);
constexpr Rgb kMarking = rgbOf(palette::kMarkingWhite);
constexpr Rgb kYellowLine = rgbOf(palette::kMarkingYellow);
constexpr Rgb kGold = rgbOf(palette::kGold);
constexpr Rgb kGoldDark = rgbOf(palette::kGoldDark);
constexpr Rgb kSilver = hex(0xc9d1d9);
constexpr Rgb kBronze = hex(0xcd7f3c);
constexpr Rgb kDiamond = hex(0x8fe9ff);
constexpr Rgb kWood = rgbOf(palette::kWood);
constexpr Rgb kWoodDark = rgbOf(palette::kWoodDark);
constexpr Rgb kStone = hex(0xcfc8bb);
constexpr Rgb kStoneDark = hex(0x9c9385);
constexpr Rgb kRed = rgbOf(palette::kRed);
constexpr Rgb kGreen = rgbOf(palette::kGreen);
constexpr Rgb kBlue = rgbOf(palette::kBlue);
constexpr Rgb kYellow = rgbOf(palette::kYellow);
constexpr Rgb kPink = rgbOf(palette::kPink);
constexpr Rgb kTruckWhite = rgbOf(palette::kWhite);
constexpr Rgb kWindowDark = hex(0x33415c);
constexpr Rgb kWindowLit = hex(0xffe27a);
// Hover world: mint ground, dusk-violet roads with cyan light strips.
constexpr Rgb kFutuGrass = rgbOf(palette::kFutuGround);
constexpr Rgb kFutuGrassDark = rgbOf(palette::kFutuGroundDark);
constexpr Rgb kFutuGround = hex(0x6c5ba6);
constexpr Rgb kFutuRoad = rgbOf(palette::kFutuRoad);
constexpr Rgb kFutuGlow = rgbOf(palette::kFutuGlow);
constexpr Rgb kFutuAccent = hex(0xe46fd6);
}  // namespace pal

// Set colours "color1" to "color8" of the cities, signs and panels, 9 and 10 for dialogs
// (the palette's own set colours).
Rgb setColour(int n);
// The number after "color" at the start of a frame name ("color10close" gives 10), or 0.
int colourNumber(std::string_view name);
bool endsWith(std::string_view s, std::string_view suffix);
bool startsWith(std::string_view s, std::string_view prefix);
// The colour word a frame name starts with ("redsilophase1" gives red), white otherwise.
Rgb vehicleColour(std::string_view name);

void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha = 1.0);
void strokeOutline(cairo_t* cr, double width, double alpha = 0.85);
// A soft elliptic shadow on the ground.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A rounded panel with a lighter top, a darker rim and the common outline.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb face, double outline = 3);

// Button looks shared by every round button sheet.
enum class ButtonState { Idle, Active, Down };
// A round button standing on its own darker edge. The icon is drawn by the callback
// centred on (cx, cy) with radius r of the face, after the face; returns the face centre y.
struct ButtonFace {
  double cx = 0;
  double cy = 0;
  double r = 0;
};
ButtonFace roundButton(cairo_t* cr, double cx, double top, double r, double depth, Rgb face, ButtonState state);
// Icons drawn white with a dark drop, sized by the face radius.
void iconPlay(cairo_t* cr, ButtonFace f);
void iconStop(cairo_t* cr, ButtonFace f);
void iconFastForward(cairo_t* cr, ButtonFace f);
void iconRetry(cairo_t* cr, ButtonFace f);
void iconArrow(cairo_t* cr, ButtonFace f, double angle);  // 0 points right
void iconClose(cairo_t* cr, ButtonFace f);
void iconShare(cairo_t* cr, ButtonFace f);
void iconMail(cairo_t* cr, ButtonFace f);
void iconLetterF(cairo_t* cr, ButtonFace f);
void iconBird(cairo_t* cr, ButtonFace f);
void iconCog(cairo_t* cr, ButtonFace f);
void iconExit(cairo_t* cr, ButtonFace f);
void iconSpeaker(cairo_t* cr, ButtonFace f, bool on);
void iconNote(cairo_t* cr, ButtonFace f, bool on);
void iconFlag(cairo_t* cr, ButtonFace f, bool on);
void iconThumb(cairo_t* cr, ButtonFace f);
void iconTrophy(cairo_t* cr, ButtonFace f);
void iconController(cairo_t* cr, ButtonFace f);
void iconBulb(cairo_t* cr, ButtonFace f, bool lit);
void iconStar(cairo_t* cr, double cx, double cy, double r, Rgb fill);

// Pictures reused by several images.
void coin(cairo_t* cr, double cx, double cy, double r);
void checkMark(cairo_t* cr, double cx, double cy, double size, Rgb fill);
// The board's crate, size wide (and 8/7 of that tall), its top-left corner at (x, y).
void crate(cairo_t* cr, double x, double y, double size, Rgb colour);
// A truck seen from the side, facing right, wheels on y = base.
void sideTruck(cairo_t* cr, double x, double base, double length, Rgb cab);
void tree(cairo_t* cr, double cx, double base, double size, Rgb leaf);
void cloudShape(cairo_t* cr, double cx, double cy, double w, double h, int variant);
// The cloth is clothWidth wide and about half the height tall.
void flagShape(cairo_t* cr, double poleX, double top, double height, double clothWidth, Rgb cloth);
// Text outlined the way the logo is, centred on (cx, baseline).
void outlinedText(cairo_t* cr, std::string_view text, double cx, double baseline, double size, Rgb fill,
                  Rgb outline, double outlineWidth);

}  // namespace zembrio::assetgen::ui
