#include "services/services.h"

#include "core/sound_bank.h"

namespace zembrio::services {

bool Services::playSound(std::string_view key) { return ctx_.sounds->playSound(key); }
void Services::setBoardDesaturation(float) {}
void Services::createDropPointHelpMarkers() {}
void Services::updateHelpButtonState() {}
void Services::pulseHintButton() {}
bool Services::helpButtonTouched(const engine::TouchEvent&) { return true; }
void Services::showLicenseGroup(std::string_view) {}

}  // namespace zembrio::services
