// One step of a run: the rules tick once, then the screen animates and sounds what they say
// happened (moves, crates, buttons, bridges, crashes). The step timer runs at the current
// speed; a change of speed reaches it at the next step.
#include <string>

#include "board/level.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/sound_bank.h"
#include "engine/transition.h"
#include "play/play.h"
#include "rules/routes.h"
#include "services/services.h"

namespace zembrio::play {

namespace {
std::string seq(rules::Colour colour, std::string_view suffix) {
  return std::string(rules::colourName(colour)) + std::string(suffix);
}
}  // namespace

// One step in a fixed order: take up a speed change, note who is moving, let the rules tick,
// animate the events they returned, then judge the run if they say there is no more to do. The
// phase check makes a timer firing after the run's end harmless to the rules state, as nothing is
// advanced then.
void Play::carMoverTick() {
  if (!loaded() || state().phase != rules::Phase::Running) return;
  core::LevelFlags& current = ctx_.data.current;
  // startRun makes its first tick before storing the step timer, so without a timer none is made
  // here; startRun reads the current speed itself when it stores one.
  if (current.velocityChanged && runUnderWay()) {
    ctx_.timers.store("carMoverTimer",
                      ctx_.scheduler().performWithDelay(
                          current.carVelocity, [this](const engine::TimerEvent&) { carMoverTick(); }, 0));
  }
  // Who is moving as the step begins decides the engine loop.
  int cars = 0;
  bool hover = false;
  {
    const rules::Board& b = board();
    // Counted before advanceRun, which may change the moving flags this loop reads.
    for (int v = 0; v < b.vehicleCount(); ++v) {
      if (!state().run.vehicles[v].moving || b.routes[v].empty()) continue;
      if (b.vehicles[v].isCopter()) {
        hover = true;
      } else {
        ++cars;
      }
    }
  }
  const bool more = rules::advanceRun(state(), &events_);
  animateEvents(events_);
  // Clearing the flag makes this change happen once: later ticks with only the hoverboard moving
  // find it false and do not restart the loop.
  if (hover && carsoundPlaying_ && cars == 0) {
    carsoundPlaying_ = false;
    stopEngineSound();
    ctx_.sounds->playLoop("hoversound");
  }
  // Comes after the animation, so the last step's movements and crate flights are already under
  // way when the outcome is judged.
  if (!more) checkRunFinished();
}

void Play::shakeCars() {
  if (!loaded()) return;
  const rules::Board& b = board();
  // shakeY_ is sized at the start of a run, so the second bound covers a call made while it is
  // still empty or shorter than the vehicle list.
  for (int v = 0; v < b.vehicleCount() && v < static_cast<int>(shakeY_.size()); ++v) {
    if (!state().run.vehicles[v].moving || b.vehicles[v].isCopter()) continue;
    VehicleSprites s = view_.vehicle(v);
    const bool down = shakePosition_[v] == 0;
    shakePosition_[v] = down ? 1 : 0;
    // Two offsets are at work: the group is nudged by 2.5 units at once, while shakeY_ holds 2
    // units for the next Move event to add to its target. The position flag flips on each call, so
    // nudges down and up alternate and cancel out instead of adding up.
    s.group->y += down ? ctx_.S(2.5f) : -ctx_.S(2.5f);
    shakeY_[v] = down ? ctx_.S(2) : -ctx_.S(2);
  }
}

// Runs after the rules have ticked, so run holds the state at the end of the step while the events
// tell how it came about. They are handled in list order, which matters for hoverPressed: a button
// press affects only Move events listed after it.
void Play::animateEvents(const rules::RunEvents& events) {
  const rules::Board& b = board();
  const rules::RunState& run = state().run;
  const int velocity = ctx_.data.current.carVelocity;
  // The hoverboard leaving a button it pressed in this step dips on its way off.
  bool hoverPressed = false;
  for (int i = 0; i < events.count; ++i) {
    const rules::RunEvent& e = events.items[i];
    const int v = e.vehicle;
    switch (e.kind) {
      case rules::RunEventKind::Move: {
        const rules::VehicleRun& vr = run.vehicles[v];
        const int line = vr.nextLine - 1;
        const rules::Direction d = rules::stepDirection(vr.previous, vr.cell);
        faceVehicle(v, d);
        VehicleSprites s = view_.vehicle(v);
        if (v < static_cast<int>(arrows_.size()) && line < static_cast<int>(arrows_[v].size())) {
          auto arrow = arrows_[v][line].sprite;
          // The fade waits 7/10 of a step and lasts 4/10, so it ends at 11/10, just when the timer
          // below hides the arrow. With a step of 500 ms it starts at 350 and ends at 550.
          ctx_.transitions.store(
              "arrowFade" + std::to_string(v) + "_" + std::to_string(line),
              engine::to(ctx_.scheduler(), arrow, {.alpha = 0}, velocity * 4 / 10, velocity * 7 / 10));
          ctx_.timers.append(engine::timerFor(
              arrow, velocity * 11 / 10, [arrow](const engine::TimerEvent&) { arrow->isVisible = false; }));
        }
        const engine::Point to = view_.centre(vr.cell);
        const bool last = vr.nextLine == b.routes[v].size();
        const float shake = v < static_cast<int>(shakeY_.size()) ? shakeY_[v] : 0;
        engine::TaskHandle move;
        // The last move takes five slow steps at either speed, and outExpo covers most of the way
        // at the start, so the vehicle seems to roll to a halt rather than stop dead.
        if (last) {
          move = engine::to(ctx_.scheduler(), s.group, {.x = to.x + shake, .y = to.y + shake},
                            5 * ctx_.data.constants.slowVelocity, 0, engine::easing::outExpo);
        } else if (b.vehicles[v].isCopter()) {
          // The sign follows the parity of the cell being left, which makes the hoverboard weave.
          // Rows are 11 cells long, so parity changes on a vertical step as well: leaving 5, then
          // 16, then 27 gives +2, -2, +2 units.
          const float o = vr.previous % 2 == 0 ? -ctx_.S(2) : ctx_.S(2);
          dipHoverboard(v, hoverPressed);
          move = engine::to(ctx_.scheduler(), s.group, {.x = to.x + o, .y = to.y + o}, velocity);
        } else {
          move = engine::to(ctx_.scheduler(), s.group, {.x = to.x + shake, .y = to.y + shake}, velocity);
        }
        // Stored by vehicle number so that a bridge crash can find this movement and cancel it.
        ctx_.transitions.store("movement" + std::to_string(v), move);
        if (v < static_cast<int>(ctx_.level->cars().size())) {
          board::VehicleView& car = ctx_.level->cars()[v];
          // Only a vertical step changes the row, so a sideways move leaves the vehicle in its
          // row's group.
          if (d == rules::Direction::Up || d == rules::Direction::Down) {
            ctx_.level->moveCarToRowGroup(car, vr.previous, vr.cell);
          }
          car.id = vr.cell;
        }
        break;
      }
      case rules::RunEventKind::Stop: {
        // Subtracting 11 gives the cell above: for cell 16 that is 5. Cells 1 to 11 have none, and
        // the comparison in front keeps the tile lookup from being made for them.
        const bool houseAbove =
            e.cell > 11 && b.tile(static_cast<rules::Cell>(e.cell - 11)).material == rules::Material::House;
        // The brakes are heard only from trucks, and not once all crates are delivered or when a
        // house stands above the stop.
        if (e.cell > 11 && !houseAbove && e.slot == 1 && run.cargosDelivered < run.cargosTotal &&
            !b.vehicles[v].isCopter()) {
          ctx_.services->playSound("brakesound");
        }
        break;
      }
      case rules::RunEventKind::Unload:
        ctx_.services->playSound("dropsound");
        flyCrate(v, e.colour, e.cell, false);
        break;
      case rules::RunEventKind::Deliver: {
        // Two deliveries in one step: only the later one can be the level's last crate.
        int laterDeliveries = 0;
        for (int k = i + 1; k < events.count; ++k) {
          if (events.items[k].kind == rules::RunEventKind::Deliver) ++laterDeliveries;
        }
        // cargosDelivered already includes the whole step. With 6 crates in all and two deliveries
        // finishing the level, the first event sees 6 - 1 = 5 and is not the last; the second sees
        // 6 - 0 = 6 and is.
        const bool lastCrate = run.cargosDelivered - laterDeliveries >= run.cargosTotal;
        popOnDelivery(v, lastCrate);
        flyCrate(v, e.colour, e.cell, true);
        // The house bounces as the crate goes in; the last one a little later.
        const rules::Cell house = e.cell;
        // With a step of 500 ms the bounce comes after 450 ms. The last crate sinks into its house
        // more slowly, so 7/10 of that slow drop is added to the wait.
        const engine::Millis bounce =
            velocity * 9 / 10 + (lastCrate ? ctx_.data.constants.superSlowDropVelocity * 7 / 10 : 0);
        ctx_.timers.append(
            ctx_.scheduler().performWithDelay(bounce, [this, house](const engine::TimerEvent&) {
              if (!loaded()) return;
              // The tile is looked up again by cell when the timer fires, as a reference taken now
              // could outlive the level's tiles.
              board::TileView& t = ctx_.level->tile(house);
              if (!t.house || !t.house->sprite) return;
              // The failure shows by now: the house that took the crate greys with the board.
              if (hasFailed_) {
                t.house->sprite.sprite->desaturation = 1;
                return;
              }
              // No delivery on the count means the run this bounce belonged to has been put back,
              // so the house stays still.
              if (state().run.cargosDelivered == 0) return;
              auto sprite = t.house->sprite.sprite;
              const float sx = t.house->originalXScale, sy = t.house->originalYScale,
                          y = t.house->sprite.originalY;
              // Starts from the recorded scale and height rather than the present ones, so a
              // second bounce that interrupts the first cannot make the house grow or climb.
              sprite->xScale = 1.2f * sx;
              sprite->yScale = 1.2f * sy;
              sprite->y = y - ctx_.S(10);
              ctx_.transitions.append(
                  engine::to(ctx_.scheduler(), sprite, {.y = y, .xScale = sx, .yScale = sy}, 400));
            }));
        break;
      }
      case rules::RunEventKind::Refused:
        if (!b.vehicles[v].isCopter()) ctx_.services->playSound("brakesound");
        // A later refusal overwrites an earlier one, so the latest refused vehicle is remembered.
        // startRun sets it back to -1.
        lastFailVehicle_ = v;
        break;
      case rules::RunEventKind::ButtonPressed:
        if (b.vehicles[v].isCopter()) hoverPressed = true;
        ctx_.services->playSound("switchsound");
        // One press can change several buttons and bridges, so the whole board is redrawn from the
        // run's state instead of working out which cells the press reached.
        for (int cell = 1; cell <= rules::kCellCount; ++cell) {
          const rules::Tile& t = b.tile(static_cast<rules::Cell>(cell));
          const rules::Cell c = static_cast<rules::Cell>(cell);
          if (t.hasButton()) {
            view_.tile(cell).button->setSequence(std::string("button") +
                                                 (run.buttonUp.test(c) ? "up" : "down") +
                                                 std::string(rules::keyColourName(t.buttonColour)));
          }
          if (t.hasBridge()) {
            const char* dir = t.shape == rules::Shape::Vertical ? "vertical" : "horizontal";
            view_.tile(cell).tile->setSequence(std::string("roadbridge") + dir +
                                               (run.bridgeOpen.test(c) ? "open" : "closed") +
                                               std::string(rules::keyColourName(t.bridgeColour)));
          }
        }
        break;
      case rules::RunEventKind::BridgeCrash: {
        ctx_.services->playSound("carcrashsound");
        const rules::VehicleRun& vr = run.vehicles[v];
        VehicleSprites s = view_.vehicle(v);
        // The movement toward the cell must go before the shorter one is stored, or both would
        // pull the group at the same time.
        ctx_.transitions.cancel("movement" + std::to_string(v));
        const int angle = ctx_.randomInt(-8, 8);
        if (vr.previous != rules::kNoCell) {
          const engine::Point from = view_.centre(vr.previous), at = view_.centre(vr.cell);
          // The vehicle ends at the midpoint between its last two cells: from x 100 toward 180 it
          // stops at 140, tilted by up to 8 degrees either way. Without a previous cell there is
          // no midpoint, and it stays where it is.
          ctx_.transitions.store(
              "movement" + std::to_string(v),
              engine::to(
                  ctx_.scheduler(), s.group,
                  {.x = (from.x + at.x) / 2, .y = (from.y + at.y) / 2, .rotation = static_cast<float>(angle)},
                  velocity, 0, engine::easing::outQuad));
        }
        break;
      }
      case rules::RunEventKind::Collision:
        // With the stop button inactive, stopButtonTouched ignores touches, so the run cannot be
        // stopped between the crash and its judgement in collisionAfterTick.
        ctx_.screen->playButton.active = false;
        ctx_.screen->stopButton.active = false;
        ctx_.screen->ffButton.active = false;
        collisionAfterTick(e.vehicle, e.other);
        break;
      case rules::RunEventKind::CloseShave:
        ctx_.services->playSound("closeshavesound");
        break;
      case rules::RunEventKind::PickUp: {
        ctx_.services->playSound("collectsound");
        if (board::TileView& t = ctx_.level->tile(e.cell); t.groundCargoTexture) {
          t.groundCargoTexture.sprite->removeSelf();
          // Emptying the handle matters as well as removing the sprite: flyCrate tests it to
          // decide whether the cell needs a new ground crate, and to tell whether there is still
          // one to show on landing.
          t.groundCargoTexture = {};
          t.groundCargo.clear();
        }
        VehicleSprites s = view_.vehicle(v);
        s.group->xScale = s.group->yScale = 1.4f * s.originalScale;
        ctx_.transitions.append(engine::to(ctx_.scheduler(), s.group,
                                           {.xScale = s.originalScale, .yScale = s.originalScale}, 300));
        break;
      }
      case rules::RunEventKind::PickUpRefused:
        ctx_.services->playSound("rejectsound");
        break;
    }
  }
  // The crate slots show what the rules say each vehicle carries, and a drop point once
  // used in this run is gone until the board is put back.
  for (int v = 0; v < b.vehicleCount() && v < static_cast<int>(ctx_.level->cars().size()); ++v) {
    // Done once after all events, from the run's final state, so loading and unloading in the same
    // step needs no bookkeeping in the cases above.
    board::VehicleView& car = ctx_.level->cars()[v];
    for (int slot = 0; slot < 3; ++slot) {
      const rules::Colour c = run.vehicles[v].cargo[slot];
      car.cargo[slot] = c == rules::Colour::None ? "" : std::string(rules::colourName(c));
      car.cargoTexture[slot]->isVisible = c != rules::Colour::None;
      if (c != rules::Colour::None) {
        // Facing down, the upper crates (and the hoverboard's lowest) show their "up" look.
        const bool up = car.direction == "down" && (slot > 0 || car.isCopter);
        // For a crate colour named red on a truck facing down, slot 0 shows "reddown" and slots 1
        // and 2 show "redup"; facing right, all three show "redright".
        car.cargoTexture[slot]->setSequence(car.cargo[slot] + (up ? std::string("up") : car.direction));
      }
      if (slot > 0) {
        // Facing down uses its own heights for the upper slots, and any other direction restores
        // the original ones. Slot 0 keeps its height throughout.
        car.cargoTexture[slot]->y =
            car.direction == "down" ? car.cargoTweakY[slot] : car.cargoOriginalY[slot];
      }
    }
    ctx_.level->updateCarShadow(car);
  }
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    const rules::Cell c = static_cast<rules::Cell>(cell);
    if (b.tile(c).dropPoint.kind != rules::DropPointKind::None && !run.dropPointShown.test(c)) {
      view_.tile(cell).dropPoint->isVisible = false;
    }
  }
}

// The hoverboard sinks onto a button it presses and rises again on its next move.
void Play::dipHoverboard(int vehicle, bool pressed) {
  if (vehicle >= static_cast<int>(ctx_.level->cars().size())) return;
  board::VehicleView& car = ctx_.level->cars()[vehicle];
  if (!car.texture) return;
  const int velocity = ctx_.data.current.carVelocity;
  if (pressed) {
    // The earlier dip or rise is cancelled first, since two transitions on the same y would fight
    // over it.
    car.Pickmovement.cancel();
    car.Pickmovement = engine::to(ctx_.scheduler(), car.texture, {.y = ctx_.S(10)}, velocity * 2 / 10);
  } else if (car.texture->y != 0) {
    car.Pickmovement.cancel();
    car.Pickmovement = engine::to(ctx_.scheduler(), car.texture, {.y = 0}, velocity * 7 / 10);
  }
}

// A delivery pops the vehicle; the level's last crate makes only its body hop.
void Play::popOnDelivery(int vehicle, bool lastCrate) {
  if (vehicle >= static_cast<int>(ctx_.level->cars().size())) return;
  board::VehicleView& car = ctx_.level->cars()[vehicle];
  if (!car.group || !car.texture) return;
  // Two deliveries can come within the 400 ms of one pop. The running shrink is cancelled and the
  // new pop starts from originalScale, so the enlargements do not multiply.
  car.carShrinker.cancel();
  if (!lastCrate) {
    car.group->xScale = car.group->yScale = 1.5f * car.originalScale;
    car.carShrinker = engine::to(ctx_.scheduler(), car.group,
                                 {.xScale = car.originalScale, .yScale = car.originalScale}, 400);
    return;
  }
  // The shrink cancelled above may have left the group at some size in between, so it is set to
  // its rest size before the body hops alone.
  car.group->xScale = car.group->yScale = car.originalScale;
  car.textureShrinker.cancel();
  auto body = car.texture;
  // Scale and height are read before the body is enlarged. The first half of the hop shrinks it
  // back to this scale while it rises 12 units, and the second returns it to this height at the
  // normal vehicle scale.
  const float scale = body->xScale, y = body->y, restScale = ctx_.gui.carScale;
  body->xScale = body->yScale = 1.5f * scale;
  car.textureShrinker =
      engine::to(ctx_.scheduler(), body, {.y = y - ctx_.S(12), .xScale = scale, .yScale = scale}, 300, 0,
                 engine::easing::outQuad, [this, vehicle, body, y, restScale] {
                   if (!loaded() || vehicle >= static_cast<int>(ctx_.level->cars().size())) return;
                   // The second half takes over the same handle, so cancelling textureShrinker
                   // reaches whichever half is running. The car is looked up again because the
                   // level may have changed during the first.
                   ctx_.level->cars()[vehicle].textureShrinker =
                       engine::to(ctx_.scheduler(), body, {.y = y, .xScale = restScale, .yScale = restScale},
                                  200, 0, engine::easing::inQuad);
                 });
}

// A crate leaves the vehicle's top slot: onto the ground of its cell, or into a house.
void Play::flyCrate(int vehicle, rules::Colour colour, int cell, bool intoHouse) {
  if (vehicle >= static_cast<int>(ctx_.level->cars().size())) return;
  board::VehicleView& car = ctx_.level->cars()[vehicle];
  engine::Handle<engine::Group> layer = ctx_.screen->topFaderGroup;
  if (!layer || !car.group) return;
  const int velocity = ctx_.data.current.carVelocity;
  const std::string name(rules::colourName(colour));
  // The group that clips a crate going into a house; a ground crate's is never masked.
  engine::Handle<engine::Group> maskGroup = layer->newGroup("animCargoGroup" + std::to_string(vehicle + 1));
  car.animCargoGroups.push_back(maskGroup);
  if (ctx_.data.current.resultShowing) return;
  // The rules have already taken the crate off, so the first empty slot is the one it left: with
  // slots 0 and 1 still full, the flight starts at slot 2. If no slot is empty, it starts at the
  // group's own height.
  int slot = 0;
  while (slot < 3 && state().run.vehicles[vehicle].cargo[slot] != rules::Colour::None) ++slot;
  const float slotY = slot < 3 ? car.cargoTexture[slot]->y : 0;
  auto crate = ctx_.level->createGroundCargo(*layer, car.group->x, car.group->y + slotY, name);
  crate->name = "animCargo" + std::to_string(vehicle + 1);
  crate->setSequence(name + "right");
  car.animCargos.push_back(crate);
  // A crate that lands is taken off the vehicle's list, and so is its group once done with.
  auto forget = [this, vehicle](engine::Handle<engine::Node> flying, engine::Handle<engine::Group> group) {
    flying->removeSelf();
    // An empty group handle is how a caller asks for the mask group to be kept; the crate itself
    // is removed in either case.
    if (group) {
      group->clearMask();
      group->removeSelf();
    }
    if (!loaded() || vehicle >= static_cast<int>(ctx_.level->cars().size())) return;
    board::VehicleView& v = ctx_.level->cars()[vehicle];
    // Pruned by whether the handles are still alive, so crates removed by other means leave the
    // list at the same time.
    std::erase_if(v.animCargos, [](const auto& h) { return !h.alive(); });
    std::erase_if(v.animCargoGroups, [](const auto& h) { return !h.alive(); });
  };
  board::TileView& tile = ctx_.level->tile(cell);
  const float tx = tile.sprite ? tile.sprite->x : view_.centre(cell).x;
  const float ty = tile.sprite ? tile.sprite->y : view_.centre(cell).y;
  engine::Scheduler& sched = ctx_.scheduler();
  if (!intoHouse) {
    // The crate lies on the ground at once for the rules; its sprite shows when it lands.
    if (!tile.groundCargoTexture) {
      tile.groundCargoTexture.sprite = ctx_.level->createGroundCargo(
          *ctx_.screen->rowGroups[rules::cellRow(cell)], tx, ty - ctx_.S(23), name);
      tile.groundCargoTexture.sprite->isVisible = false;
      tile.groundCargo = name;
    }
    auto land = [this, cell, tx, ty, forget, crate, maskGroup] {
      board::TileView& t = ctx_.level->tile(cell);
      // If the crate has been picked up again before landing, PickUp has emptied this handle and
      // there is nothing to show.
      if (t.groundCargoTexture) {
        t.groundCargoTexture.sprite->isVisible = true;
        t.groundCargoTexture.sprite->x = tx;
        t.groundCargoTexture.sprite->y = ty - ctx_.S(24);
      }
      forget(crate, maskGroup);
    };
    // The two legs take 3/10 and 45/100 of a step, together 3/4: with a step of 500 ms the crate
    // is down after 150 + 225 = 375 ms, before the next step.
    ctx_.transitions.append(engine::to(
        sched, crate, {.x = tx, .y = ty - 0.9f * ctx_.gui.tileheight * ctx_.gui.scaler}, velocity * 3 / 10, 0,
        engine::easing::inOutQuad, [this, crate, tx, ty, velocity, land] {
          ctx_.transitions.append(engine::to(ctx_.scheduler(), crate, {.x = tx + ctx_.S(11), .y = ty},
                                             velocity * 45 / 100, 0, engine::easing::inOutQuad, land));
        }));
    return;
  }
  const rules::Colour vehicleColour = board().vehicles[vehicle].colour;
  // Taken now, because later steps may raise the count before the crate lands, and the sound is
  // chosen by this number.
  const int delivered = state().run.cargosDelivered;
  engine::Handle<engine::Sprite> houseSprite =
      tile.house ? tile.house->sprite.sprite : engine::Handle<engine::Sprite>{};
  const float hx = houseSprite ? houseSprite->x : tx;
  const float hy = houseSprite ? houseSprite->y : ty;
  const float hys = houseSprite ? houseSprite->yScale : ctx_.gui.scaler;
  // Stays empty when the house's colour has no mask, and the crate then goes down without being
  // clipped.
  std::string maskFile;
  if (tile.house) {
    if (auto it = ctx_.screen->houseMasks.find(tile.house->color); it != ctx_.screen->houseMasks.end()) {
      maskFile = it->second;
    }
  }
  // Measured on the screen: the tiles of the native-size asset classes are not scaled again.
  const float tileHeight = tile.sprite ? tile.sprite->height * std::abs(tile.sprite->yScale) : ctx_.S(96);
  auto land = [this, house = cell, delivered, vehicleColour, forget, crate, maskGroup] {
    // After a failure the mask group stays until the failure highlight takes every flight away.
    forget(crate, ctx_.data.current.levelComplete == false ? engine::Handle<engine::Group>{} : maskGroup);
    if (!loaded()) return;
    view_.tile(house).house->setSequence(
        seq(board().tile(static_cast<rules::Cell>(house)).houseColour, "on"));
    // The sounds climb with the count and stay at the eighth: a count of 3 plays "deliverysound3",
    // and counts of 8 or 12 both play "deliverysound8".
    ctx_.services->playSound(delivered <= 7 ? "deliverysound" + std::to_string(delivered) : "deliverysound8");
    ctx_.data.current.latestCarColor = std::string(rules::colourName(vehicleColour));
    // Once the win is recorded, it is a landing crate that opens the result, so the last delivery
    // is seen to the end first.
    if (ctx_.data.current.levelComplete == true) showLevelResult();
  };
  // Over the house, then down into it through the house's mask: the crate vanishes behind
  // the roof and down the chimney.
  ctx_.transitions.append(engine::to(
      sched, crate, {.x = hx + ctx_.S(11) * ctx_.gui.carScale, .y = ty - tileHeight * ctx_.gui.carScale},
      velocity * 35 / 100, 0, engine::easing::outQuad,
      [this, crate, maskGroup, maskFile, hx, hy, hys, velocity, land] {
        // Stop, retry or the failure display may have taken the crate or its group away during the
        // first leg.
        if (!crate || !maskGroup) return;
        const bool last = state().run.cargosDelivered == state().run.cargosTotal;
        // With a step of 500 ms an ordinary crate takes 500 * 4/10 * 8/10 = 160 ms to sink, after
        // 175 ms over the house. For the last crate the slow drop time replaces the 4/10 of a
        // step.
        const engine::Millis inside =
            (last ? ctx_.data.constants.superSlowDropVelocity : velocity * 4 / 10) * 8 / 10;
        // The mask clips only what is inside the group, so the crate moves in here, after flying
        // over the house unclipped.
        maskGroup->insert(crate);
        if (!maskFile.empty()) {
          maskGroup->setMask(maskFile);
          maskGroup->maskX = hx;
          maskGroup->maskY = hy - 4 * hys - ctx_.S(45);
          maskGroup->maskScaleX = maskGroup->maskScaleY = ctx_.gui.scaler;
        }
        ctx_.transitions.append(engine::to(ctx_.scheduler(), crate, {.x = hx + ctx_.S(11), .y = hy - 8 * hys},
                                           inside, 0, engine::easing::inQuad, land));
      }));
}

// A crash ends the run a moment after the step and is shown a moment later still.
void Play::collisionAfterTick(int a, int b) {
  const int velocity = ctx_.data.current.carVelocity;
  ctx_.timers.store(
      "crashTimer",
      ctx_.scheduler().performWithDelay(velocity * 3 / 10, [this, a, b, velocity](const engine::TimerEvent&) {
        if (!loaded()) return;
        const int angleA = ctx_.randomInt(-15, 15), angleB = ctx_.randomInt(-15, 15);
        // Stops the vehicles where they are drawn, along with the other transitions, so that
        // nothing drives on toward its cell while the crash is pending.
        ctx_.transitions.cancelAll();
        // Every vehicle has stopped: the next tick judges the run.
        while (rules::advanceRun(state())) {
        }
        // Called after the loop has brought the rules to their end, because it judges the finished
        // run. The loop passes no event list, so those ticks are not animated.
        checkRunFinished();
        ctx_.timers.store(
            "crashShowTimer",
            ctx_.scheduler().performWithDelay(
                velocity / 4, [this, a, b, angleA, angleB, velocity](const engine::TimerEvent&) {
                  if (!loaded()) return;
                  ctx_.services->playSound("carcrashsound");
                  for (const auto& [v, angle] : {std::pair{a, angleA}, std::pair{b, angleB}}) {
                    const rules::VehicleRun& vr = state().run.vehicles[v];
                    const auto& route = board().routes[v];
                    // Routes of fewer than two lines, and vehicles that have not moved, get no
                    // recoil.
                    if (route.size() < 2 || vr.nextLine < 1) continue;
                    // Back to the start of its latest line: the cell it came from.
                    const int line = vr.nextLine - 1;
                    // On a route of 5, 6, 7 with nextLine 3, line is 2 and the vehicle goes back
                    // to 6. With nextLine 1 it is on its first line, which has no route cell
                    // before it, so it goes back to its start.
                    const rules::Cell from = line == 0 ? board().vehicles[v].start : route[line - 1];
                    const engine::Point at = view_.centre(from);
                    ctx_.transitions.store(
                        "movement" + std::to_string(v),
                        engine::to(ctx_.scheduler(), view_.vehicle(v).group,
                                   {.x = at.x, .y = at.y, .rotation = static_cast<float>(angle)},
                                   velocity * 3 / 2, 0, engine::easing::outQuad));
                  }
                }));
      }));
}

// The board as loaded, routes kept: vehicles home with their crates, houses unlit,
// bridges and buttons as they were, crates and drop points back.
void Play::resetBoardLooks() {
  // Everything below is read from the board and not from the run, so the outcome is the same
  // however far the run got. Callers cancel timers and transitions first, since a live one would
  // move the sprites off again.
  if (!loaded()) return;
  const rules::Board& b = board();
  for (int v = 0; v < b.vehicleCount(); ++v) {
    VehicleSprites s = view_.vehicle(v);
    const rules::Vehicle& vehicle = b.vehicles[v];
    // Vertical moves have carried the vehicle into other row groups, so it goes back into its
    // start row's group as well as to its start position.
    if (auto row = view_.rowGroup(rules::cellRow(vehicle.start)); row && s.group) row->insert(s.group);
    s.group->x = s.originalX;
    s.group->y = s.originalY;
    s.group->rotation = 0;
    s.group->xScale = s.group->yScale = s.originalScale;
    // The body back at its height and size in the vehicle: no dip, no hop.
    s.body->y = 0;
    s.body->xScale = s.body->yScale = ctx_.gui.carScale;
    // Shadow and crates copy the body's scale, so this has to follow the line that resets the
    // body.
    s.shadow->xScale = s.shadow->yScale = s.body->xScale;
    for (auto& crate : s.crates) {
      crate->xScale = s.body->xScale;
      crate->yScale = s.body->yScale;
    }
    // Comes before the shadow update further down, as it also puts the car's stored direction
    // back.
    faceVehicle(v, vehicle.facing());
    for (int slot = 0; slot < 3; ++slot) {
      s.crates[slot]->isVisible = vehicle.cargo[slot] != rules::Colour::None;
      if (vehicle.cargo[slot] != rules::Colour::None) {
        s.crates[slot]->setSequence(seq(vehicle.cargo[slot], rules::directionName(vehicle.facing())));
      }
      s.crates[slot]->desaturation = 0;
    }
    if (v < static_cast<int>(ctx_.level->cars().size())) {
      board::VehicleView& car = ctx_.level->cars()[v];
      car.id = car.originalId;
      for (int slot = 0; slot < 3; ++slot) {
        car.cargo[slot] = vehicle.cargo[slot] == rules::Colour::None
                              ? ""
                              : std::string(rules::colourName(vehicle.cargo[slot]));
        // Undoes the separate heights the upper slots are given while facing down.
        car.cargoTexture[slot]->y = car.cargoOriginalY[slot];
      }
      ctx_.level->updateCarShadow(car);
    }
    s.body->desaturation = 0;
    const bool hasRoute = !b.routes[v].empty();
    setStartArrow(v, hasRoute, hasRoute ? ctx_.gui.lineDisabledAlpha : 0);
  }
  for (int cell = 1; cell <= rules::kCellCount; ++cell) {
    const rules::Tile& t = b.tile(static_cast<rules::Cell>(cell));
    TileSprites s = view_.tile(cell);
    if (t.hasBridge()) {
      // The look comes from the tile's own starting flags, while a run redraws these sprites from
      // its buttonUp and bridgeOpen sets.
      const char* dir = t.shape == rules::Shape::Vertical ? "vertical" : "horizontal";
      s.tile->setSequence(std::string("roadbridge") + dir + (t.bridgeOpen ? "open" : "closed") +
                          std::string(rules::keyColourName(t.bridgeColour)));
    } else if (t.hasButton()) {
      s.button->setSequence(std::string("button") + (t.buttonUp ? "up" : "down") +
                            std::string(rules::keyColourName(t.buttonColour)));
    }
    if (t.material == rules::Material::House)
      s.house->setSequence(std::string(rules::colourName(t.houseColour)));
    // A failure can grey the board, and a house bouncing late greys itself, so the colour is
    // restored on every tile and not only on those the run used.
    for (auto* sprite : {&s.tile, &s.house, &s.tree, &s.button, &s.groundCrate, &s.dropPoint}) {
      (*sprite)->desaturation = 0;
    }
  }
  // Runs remove picked-up crates and add dropped ones, so the ground crates need a reset of their
  // own; likewise, used drop points were hidden and have to be shown again.
  ctx_.level->resetGroundCargo();
  ctx_.level->showDropPoints();
}

}  // namespace zembrio::play
