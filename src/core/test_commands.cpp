/*
 * Adds three verbs to the app's script commands and turns the running game into one JSON document.
 * Each handler checks its arguments first, and on refusal returns false with the reason in
 * `error`. The `dump` verb calls dumpState, which gathers view, progress, menu, board and vehicles
 * and then has nodeJson walk the display tree and the overlay. The handlers share nothing but the
 * GameContext, which they hold by reference, so it must outlive the registered commands.
 */
#include "core/test_commands.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "board/level.h"
#include "core/game.h"
#include "screens/main_menu.h"
#include "services/services.h"
#include "rules/board.h"
#include "screens/main_menu.h"

namespace zembrio::core {

namespace {

using nlohmann::ordered_json;

// The first cast that succeeds decides the name, so a type derived from another one in this list
// has to be tested before its base.
std::string kindOf(const engine::Node& node) {
  if (dynamic_cast<const engine::Group*>(&node)) return "group";
  if (dynamic_cast<const engine::Sprite*>(&node)) return "sprite";
  if (dynamic_cast<const engine::Image*>(&node)) return "image";
  if (dynamic_cast<const engine::Text*>(&node)) return "text";
  if (dynamic_cast<const engine::Rect*>(&node)) return "rect";
  if (dynamic_cast<const engine::Circle*>(&node)) return "circle";
  return "node";
}

// Calls itself for the children of a group, so one call yields the whole subtree. ordered_json
// keeps the keys in insertion order, which makes two dumps comparable line by line.
ordered_json nodeJson(const engine::Node& node) {
  ordered_json j;
  j["name"] = node.name;
  j["kind"] = kindOf(node);
  const engine::Bounds b = node.contentBounds();
  j["bounds"] = {b.xMin, b.yMin, b.xMax, b.yMax};
  j["visible"] = node.isVisible;
  j["alpha"] = node.alpha;
  j["scale"] = {node.xScale, node.yScale};
  if (node.mask()) {
    // Where the mask cuts: its image's bounds on the canvas.
    const engine::Bounds m = node.maskPlacement(node.worldTransform()).bounds();
    j["mask"] = {m.xMin, m.yMin, m.xMax, m.yMax};
  }
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    j["sequence"] = sprite->sequence();
    j["frame"] = sprite->frame();
  }
  if (const auto* text = dynamic_cast<const engine::Text*>(&node)) j["text"] = text->text();
  if (const auto* group = dynamic_cast<const engine::Group*>(&node)) {
    ordered_json children = ordered_json::array();
    for (const auto& child : group->children()) {
      // A removed child can still stand in its parent's list; leaving it out keeps the dump to
      // live objects. The node passed in is not tested itself.
      if (!child->isRemoved()) children.push_back(nodeJson(*child));
    }
    j["children"] = std::move(children);
  }
  return j;
}

const char* phaseName(rules::Phase p) {
  switch (p) {
    case rules::Phase::Drawing:
      return "drawing";
    case rules::Phase::Running:
      return "running";
    case rules::Phase::Finished:
      return "finished";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new phase lacks its case.
  return "drawing";
}

const char* verdictName(rules::RunOutcome o) {
  switch (o) {
    case rules::RunOutcome::Undecided:
      return "undecided";
    case rules::RunOutcome::Failed:
      return "failed";
    case rules::RunOutcome::Won:
      return "won";
  }
  return "undecided";
}

}  // namespace

// Needs a level object in the context even when no level is loaded. In that state the step count
// is written as 0 and the verdict as "undecided", while the phase is still read from the level.
std::string dumpState(GameContext& ctx) {
  ordered_json j;
  const GameData& data = ctx.data;
  const board::Level& level = *ctx.level;
  j["view"] = data.view;
  j["level"] = data.current.level;
  j["loaded"] = level.loaded();
  j["steps"] = level.loaded() ? rules::stepCount(level.state().board) : 0;
  j["uiactive"] = data.current.uiactive;
  j["resultShowing"] = data.current.resultShowing;
  j["money"] = data.progress.money;
  {
    ordered_json menu;
    menu["page"] = data.menu.menuPage;
    menu["setNumber"] = data.menu.setNumber;
    // The menu may be absent, for example while another screen is up; `open` is then false and
    // `openSet` 0.
    const screens::MainMenu* m = ctx.game->mainMenu();
    menu["open"] = m != nullptr;
    menu["openSet"] = m ? m->openSetNumber() : 0;
    std::string dialog;
    if (m && m->thumbButtonDialog() && m->thumbButtonDialog()->isVisible) dialog = "rateAndFollow";
    // Tested second, so this name wins if both dialogs are visible at once.
    if (m && m->stepCounterUnlockDialog() && m->stepCounterUnlockDialog()->isVisible) dialog = "parCountUnlock";
    menu["dialog"] = dialog;
    menu["uiActive"] = data.menu.menuUIActive;
    j["menu"] = std::move(menu);
  }
  j["phase"] = phaseName(level.state().phase);
  j["verdict"] = level.loaded() ? verdictName(level.state().run.levelComplete) : "undecided";
  ordered_json cells = ordered_json::array();
  // Cells count from 1, and 121 is included. They are listed whether or not a level is loaded.
  for (int cell = 1; cell <= 121; ++cell) {
    engine::Point p = level.cellCentre(cell);
    cells.push_back({{"cell", cell}, {"x", p.x}, {"y", p.y}});
  }
  j["cells"] = std::move(cells);
  ordered_json vehicles = ordered_json::array();
  for (const board::Level::VehicleInfo& v : level.vehicles()) {
    // Ids are one above the internal index: the vehicle at index 0 appears as id 1.
    vehicles.push_back({{"id", v.index + 1},
                        {"cell", v.cell},
                        {"colour", v.colour},
                        {"kind", v.kind},
                        {"x", v.centre.x},
                        {"y", v.centre.y}});
  }
  j["vehicles"] = std::move(vehicles);
  j["display"] = nodeJson(ctx.stage().rootGroup());
  j["overlay"] = nodeJson(ctx.stage().overlayGroup());
  return j.dump(1);
}

void registerTestCommands(GameContext& ctx) {
  auto& commands = ctx.app.scriptCommands();
  commands.add("level", [&ctx](const std::vector<std::string>& args, std::string& error) {
    // 0 marks an unusable argument. A wrong argument count leaves it, and text that is not wholly
    // a number, such as "12a", resets it because parsing stops before the end.
    int n = 0;
    if (args.size() == 1) {
      const std::string& a = args[0];
      auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
      if (ec != std::errc() || end != a.data() + a.size()) n = 0;
    }
    if (!rules::isLevel(n)) {
      error = "level needs one number from 1 to 400";
      return false;
    }
    if (!ctx.game->levelSelected(n)) {
      error = "level " + std::to_string(n) + " does not start: " + ctx.level->lastError();
      return false;
    }
    return true;
  });
  // For looking at the headquarters: the first STAGE sets complete (the others not), then the
  // menu's drive to the island, with the reward drop when "reward" follows.
  commands.add("hq", [&ctx](const std::vector<std::string>& args, std::string& error) {
    // The mark for a bad argument is -1 here, since 0 is a valid stage meaning that no set is
    // complete.
    int stage = -1;
    if (!args.empty() && args.size() <= 2) {
      const std::string& a = args[0];
      auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), stage);
      if (ec != std::errc() || end != a.data() + a.size()) stage = -1;
    }
    const bool reward = args.size() == 2 && args[1] == "reward";
    if (stage < 0 || stage > kSetCount || (args.size() == 2 && !reward)) {
      error = "hq needs a stage from 0 to 40, optionally followed by reward";
      return false;
    }
    screens::MainMenu* menu = ctx.game->mainMenu();
    // Checked before any progress is written, so a refused command leaves the player's data as it
    // was.
    if (!menu || ctx.game->hqScreen() || ctx.data.view != "mainmenu") {
      error = "hq needs the main menu on screen";
      return false;
    }
    Progress& p = ctx.data.progress;
    p.numberOfLevelsCompleted = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
      // A set is ten levels: stage 3 marks levels 1 to 30 complete and clears all above, and the
      // total, rebuilt from 0, ends at 30.
      p.levelsCompleted[level] = level <= stage * 10;
      p.numberOfLevelsCompleted += p.levelsCompleted[level] ? 1 : 0;
    }
    if (ctx.services) ctx.services->coinCard().refreshNumbers();
    // As the menu's truck leaves for the island: no menu input until the hand-over.
    ctx.data.menu.menuUIActive = false;
    // Both flags are set before the event goes out, so its listeners already find the menu in the
    // entering state.
    ctx.data.menu.enteringHq = true;
    menu->group()->dispatchEvent("enterHq", reward);
    return true;
  });
  commands.add("dump", [&ctx](const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) {
      error = "dump needs one file name";
      return false;
    }
    std::filesystem::path path(args[0]);
    std::error_code ec;
    // A bare file name has no parent to create. The error code overload does not throw; a folder
    // that could not be made shows up below, when the file fails to open.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << dumpState(ctx) << '\n';
    // Closing flushes the buffer, so the test that follows also catches a write that fails only at
    // the end, such as on a full disk.
    out.close();
    if (!out) {
      error = "cannot write " + path.string();
      return false;
    }
    return true;
  });
}

}  // namespace zembrio::core
