/*
 * Supplies the two colour sets that board art is drawn with and turns colour names into palette
 * colours. Each theme is a function-local static, built on the first call and returned by const
 * reference, so a caller may hold on to it.
 */
#include "board_style.h"

namespace zembrio::assetgen::board {

const Theme& regularTheme() {
  // The values fill Theme by position, so reordering its fields shifts colours here and in
  // futuTheme() without an error.
  static const Theme t = {
      Color::hex(0x84CC50), Color::hex(0x9BDA64), Color::hex(0x68B03C),
      Color::hex(0xB27A45), Color::hex(0x7F5230), Color::hex(0x95633A),
      Color::hex(0x6A6E78), Color::hex(0x5A5E67), Color::hex(0xD9DCD6), Color::hex(0xF8F8F2), Color::hex(0xF6C945),
      Color::hex(0x45AEEA), Color::hex(0x2C8FD6), Color::hex(0x86D3F4), Color::hex(0xEADDA4), Color::hex(0xC9B97E),
      Color::hex(0xE9F8FF), false};
  return t;
}

const Theme& futuTheme() {
  static const Theme t = {
      Color::hex(0x8ED8C4), Color::hex(0xB2EAD9), Color::hex(0x6BBFAE),
      Color::hex(0x7B86A6), Color::hex(0x4E5878), Color::hex(0x9AA6C6),
      Color::hex(0x3F4766), Color::hex(0x323956), Color::hex(0x63F0EE), Color::hex(0xCFFBFF), Color::hex(0xFF8FD8),
      Color::hex(0x7C86F2), Color::hex(0x5A63D8), Color::hex(0xB7C0FF), Color::hex(0xD9E4F2), Color::hex(0xA9B6CC),
      Color::hex(0xF1F4FF), true};
  return t;
}

void outlined(cairo_t* cr, const Color& fill, double width) { fillAndOutline(cr, fill, kInk, width); }

Color vehicleColor(const std::string& name) { return palette::named(name); }

// "pink" gives kBridgePink here but kPink in vehicleColor().
Color bridgeColor(const std::string& name) { return palette::named(name == "pink" ? "bridgepink" : name); }

}  // namespace zembrio::assetgen::board
