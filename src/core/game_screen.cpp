#include "core/game_screen.h"

#include "board/editor.h"

namespace zembrio::core {

void GameScreen::create() {
  engine::Group& root = ctx_.stage().rootGroup();
  backgroundGroup = root.newGroup();
  backgroundGroup->name = "backgroundGroup";
  levelStartTitleGroup = root.newGroup();
  levelStartTitleGroup->name = "levelStartTitleGroup";
  levelStartTitleGroup->isVisible = false;
  auto layer = [&](const char* name) {
    auto g = root.newGroup();
    g->name = name;
    return g;
  };
  tileGroup = layer("tileGroup");
  buttonBaseTextureGroup = layer("buttonBaseTextureGroup");
  dropPointGroup = layer("dropPointGroup");
  decorationGroup = layer("decorationGroup");
  arrowGroup = layer("arrowGroup");
  buttonTextureGroup = layer("buttonTextureGroup");
  for (int row = 1; row <= 11; ++row) rowGroups[row] = layer(("rowGroup" + std::to_string(row)).c_str());
  topFaderGroup = layer("topFaderGroup");
  if (ctx_.flags.editorMode) board::createLevelEditorToolbar(ctx_);
}

void GameScreen::createStepCounter() {}
void GameScreen::resetShareButtons() {}
void GameScreen::setStepCount(int steps) {
  if (hud.stepCounter) hud.stepCounter->setText(" " + std::to_string(steps));
  if (hud.stepCounterShadow) hud.stepCounterShadow->setText(" " + std::to_string(steps));
}

}  // namespace zembrio::core
