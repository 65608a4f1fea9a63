#include "services/services.h"

#include "board/level.h"
#include "core/sound_bank.h"

namespace zembrio::services {

bool Services::playSound(std::string_view key) { return ctx_.sounds->playSound(key); }
void Services::setBoardDesaturation(float intensity) { ctx_.level->setBoardDesaturation(intensity); }
// The markers are board objects: the board makes them where its rules allow a drop point.
void Services::createDropPointHelpMarkers() { ctx_.level->createDropPointHelpMarkers(); }
void Services::showLicenseGroup(std::string_view mode) { coinCard_.show(mode); }

}  // namespace zembrio::services
