/*
 * Chooses the virtual canvas for a device model and pixel size, decides whether double-size images
 * fit it, and builds their file names. The named presets supply model and pixel values that can be
 * fed to the same functions.
 */
#include "engine/device_config.h"

#include <array>

namespace zembrio::engine {

namespace {

// Static storage keeps the span and the pointers handed out below valid for the whole run.
constexpr std::array kPresets{
    DevicePreset{"ipad", "iPad", 768, 1024, "Apple tablet"},
    DevicePreset{"ipad-retina", "iPad", 1536, 2048, "Apple tablet"},
    DevicePreset{"iphone3", "iPhone", 320, 480, "Apple phone"},
    DevicePreset{"iphone4", "iPhone", 640, 960, "Apple phone"},
    DevicePreset{"iphone5", "iPhone", 640, 1136, "Apple phone"},
    DevicePreset{"iphone6", "iPhone", 750, 1334, "Apple phone"},
    DevicePreset{"android-tablet", "Android", 1600, 2560, "Android tablet"},
    DevicePreset{"android-1600x2302", "Android", 1600, 2302, "Android tablet"},
    DevicePreset{"android-1440x2560", "Android", 1440, 2560, "Android phone"},
    DevicePreset{"android-1200x1600", "Android", 1200, 1600, "Android tablet"},
    DevicePreset{"fullhd-phone", "Android", 1080, 1920, "Android phone"},
    DevicePreset{"android-720x1280", "Android", 720, 1280, "Android phone"},
    DevicePreset{"android-800x1000", "Android", 800, 1000, "Android tablet"},
};

// substr stops at the end of the text, so a text shorter than the prefix compares unequal instead
// of reading past it.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

DisplayConfig displayConfigFor(std::string_view model, int pixelWidth, int pixelHeight) {
  auto ownSize = [&](bool allowAt2x) { return DisplayConfig{pixelWidth, pixelHeight, allowAt2x, 60}; };
  // Must come before the "iP" test, which an iPad model would also match.
  if (startsWith(model, "iPad")) return DisplayConfig{768, 1024, true, 60};
  if (startsWith(model, "iP")) {
    // Heights of 481 to 960 allow double-size images; 480 and below or 961 and above do not.
    if (pixelHeight > 960) return ownSize(false);
    if (pixelHeight > 480) return ownSize(true);
    return ownSize(false);
  }
  // height / width > 1.33, in integers so that no division can go wrong.
  bool tall = static_cast<long long>(pixelHeight) * 100 > static_cast<long long>(pixelWidth) * 133;
  // 1200x1600 just passes, 160000 against 159600, while 800x1000 fails, 100000 against 106400. A
  // tall size without an entry here keeps its own pixels as the canvas.
  if (tall) {
    if (pixelWidth == 1600 && pixelHeight == 2560) return DisplayConfig{800, 1280, true, 60};
    if (pixelWidth == 1600 && pixelHeight == 2302) return DisplayConfig{800, 1151, true, 60};
    if (pixelWidth == 1440 && pixelHeight == 2560) return DisplayConfig{720, 1280, true, 60};
  }
  return ownSize(true);
}

bool useAt2xImages(const DisplayConfig& config, int pixelWidth, int pixelHeight) {
  if (!config.allowAt2x || config.contentWidth <= 0 || config.contentHeight <= 0) return false;
  // Both sides must reach the factor: 1536x2048 on a 768x1024 canvas qualifies exactly, and one
  // pixel less on either side does not.
  return pixelWidth >= 2 * config.contentWidth && pixelHeight >= 2 * config.contentHeight;
}

std::string at2xName(std::string_view file) {
  size_t slash = file.rfind('/');
  size_t dot = file.rfind('.');
  // A dot before the last slash belongs to a folder, so "a.b/logo" becomes "a.b/logo@2x".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::string(file) + "@2x";
  }
  return std::string(file.substr(0, dot)) + "@2x" + std::string(file.substr(dot));
}

std::span<const DevicePreset> devicePresets() { return kPresets; }

const DevicePreset* findDevicePreset(std::string_view name) {
  for (const DevicePreset& preset : kPresets) {
    if (preset.name == name) return &preset;
  }
  return nullptr;
}

}  // namespace zembrio::engine
