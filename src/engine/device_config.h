#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zembrio::engine {

// What the display configuration makes of one screen: the virtual canvas every game
// coordinate is given in, and whether "@2x" images may replace the plain ones.
struct DisplayConfig {
  int contentWidth = 768;
  int contentHeight = 1024;
  bool allowAt2x = true;
  int framesPerSecond = 60;
};

// The first matching device class wins; the order of the checks matters.
DisplayConfig displayConfigFor(std::string_view model, int pixelWidth, int pixelHeight);

// "@2x" files stand in for the plain ones only when the canvas is drawn at twice its
// size or more, and only on device classes that allow them.
bool useAt2xImages(const DisplayConfig& config, int pixelWidth, int pixelHeight);
// "images/logo.png" -> "images/logo@2x.png".
std::string at2xName(std::string_view file);

// A named screen for --device: the model the system would report and its pixels.
struct DevicePreset {
  std::string_view name;
  std::string_view model;
  int pixelWidth;
  int pixelHeight;
  std::string_view description;
};

std::span<const DevicePreset> devicePresets();
const DevicePreset* findDevicePreset(std::string_view name);
inline constexpr std::string_view kDefaultDevice = "ipad";

}  // namespace zembrio::engine
