#pragma once
// The level and hint records as they stand in the game's data files. Each struct mirrors one
// JSON object field for field, with the strings kept as written (codes stay codes), so that a
// record read and written again is the same file. Decoding codes into a board is the board
// builder's job; the helpers at the end say what each code means, in one place.
//
// Files:
//   "leveldata4.dat"            JSON array of 280 short-form records, level 1 first (levels 1-280)
//   "hoverboard/level<N>.dat"   one long-form record (levels 281-360)
//   "future3/level<N>.dat"      one long-form record (levels 361-400)
//   "vihjedata3.dat"            JSON array of 280 hint records, level 1 first (levels 1-280)
//   "hovervihje/hint_level<N>.dat", "future3/hint_level<N>.dat"   one hint record (281-400)
// Cells are numbered as in cells.h: (row - 1) * 11 + column, 1 to 121.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembrio::rules {

// ---------------------------------------------------------------------------------------------
// Short form: one entry of the packed array "leveldata4.dat".

// One cell of the board. Every string is "" when its key is absent from the file (an absent key
// and "" mean the same thing in every field, and the writer leaves "" out).
struct ShortTile {
  // `m`, the material code: "g" grass (island ground), "2" grass2 (outside the island),
  // "r" road, or a long material passed through unchanged: "grass", "grass2", "water",
  // "water" followed by a water shape ("watercorner1"), or a house colour "red", "yellow",
  // "blue", "green". "" means grass.
  std::string m;
  // `d`, the shape code: "h" "v" "c" "c1".."c4" "tu" "td" "tl" "tr" "u" "d" "l" "r", or a long
  // shape name passed through unchanged (a road shape or a water shape). "" means no shape.
  std::string d;
  // `bridgeColor`: "violet", "pink", "orange" or "cream" when the road cell is a bridge; "" none.
  std::string bridgeColor;
  // `bridgeStatus`: "open" or "closed", the bridge's state at the start; "" when no bridge.
  std::string bridgeStatus;
  // `buttonColor`: the colour of a button on the road cell (the bridge colours); "" none.
  std::string buttonColor;
  // `buttonStatus`: "up" or "down", the button's state at the start; "" when no button.
  std::string buttonStatus;

  friend bool operator==(const ShortTile&, const ShortTile&) = default;
};

// A vehicle at its start cell.
struct ShortVehicle {
  // `c`: "red", "yellow", "blue", "green", "white", "pink" (the hoverboard); "black" is an old
  // spelling of "white" and is kept as written.
  std::string c;
  // `d`: the facing at the start, "up", "right", "down" or "left" (full names).
  std::string d;
  // `cargo1`..`cargo3`: crate colour preloaded in slot 1, 2, 3 (slot 3 is the top); "" = empty
  // slot, and an empty slot is not written.
  std::string cargo1;
  std::string cargo2;
  std::string cargo3;

  friend bool operator==(const ShortVehicle&, const ShortVehicle&) = default;
};

struct ShortLevelRecord {
  // `tiles`: 121 entries in cell order, or none at all (an all-grass board).
  std::vector<ShortTile> tiles;
  // `cars`: object keyed by start cell ("57"); ordered by cell, which is the vehicle order.
  std::map<int, ShortVehicle> cars;
  // `cargo`: object keyed by cell, value the colour of the crate lying there at the start
  // ("red", "yellow", "blue", "green").
  std::map<int, std::string> cargo;
  // `dropPoints`: object keyed by cell, value the house colour: the level's own drop points, one
  // on the road cell below each house.
  std::map<int, std::string> dropPoints;
  // `maxPlayerDropPoints`: 0 or 1; above 0 the player may place white drop points on free cross
  // road cells. Absent reads as 0; the writer always writes it.
  int maxPlayerDropPoints = 0;

  friend bool operator==(const ShortLevelRecord&, const ShortLevelRecord&) = default;
};

// ---------------------------------------------------------------------------------------------
// Long form: one file per level, as the level editor writes it.

struct LongTile {
  // `material`: "grass", "grass2", "road", "water", "water" followed by a water shape
  // ("watercorner1B"), or a house colour. "" (or absent) means grass.
  std::string material;
  // `direction`: the shape name ("horizontal" .. "right", or a water shape), "" for none; always
  // "" for grass and grass2.
  std::string direction;
  // `bridgeColor`, `bridgeStatus`, `buttonColor`, `buttonStatus`: as in ShortTile; "" = key left
  // out (always left out for grass and grass2).
  std::string bridgeColor;
  std::string bridgeStatus;
  std::string buttonColor;
  std::string buttonStatus;

  friend bool operator==(const LongTile&, const LongTile&) = default;
};

struct LongVehicle {
  // `color`: as ShortVehicle::c ("pink" is the hoverboard, "black" an old "white").
  std::string color;
  // `direction`: the facing at the start, "up", "right", "down" or "left".
  std::string direction;
  // `cargo1`..`cargo3`: preloaded crate colours, slot 3 the top; "" = empty. Always written.
  std::string cargo1;
  std::string cargo2;
  std::string cargo3;

  friend bool operator==(const LongVehicle&, const LongVehicle&) = default;
};

struct LongLevelRecord {
  // `tiles`: 121 entries in cell order, or none at all (an all-grass board).
  std::vector<LongTile> tiles;
  // `cars`: 121 entries in cell order (or none); nullopt is an empty entry ({} or []), i.e. no
  // vehicle starts on that cell.
  std::vector<std::optional<LongVehicle>> cars;
  // `cargo`: 121 strings in cell order (or none): the crate lying on the cell, "" for none.
  std::vector<std::string> cargo;
  // `dropPoints`: as ShortLevelRecord::dropPoints.
  std::map<int, std::string> dropPoints;
  // `maxPlayerDropPoints`: 0 or 1, as ShortLevelRecord.
  int maxPlayerDropPoints = 0;
  // `copter`: written as true when the board holds a hoverboard; never written as false. The
  // board builder does not read it.
  bool copter = false;

  friend bool operator==(const LongLevelRecord&, const LongLevelRecord&) = default;
};

// ---------------------------------------------------------------------------------------------
// Hint record: a stored solution, up to three vehicles' routes. Also what the solver returns.

inline constexpr int kHintVehicles = 3;

struct HintRecord {
  // `hintCar1Id`, `hintCar2Id`, `hintCar3Id`: the start cell of the first, second and third
  // vehicle of the solution, in replay order; 0 = no such vehicle. Index 0 is `hintCar1Id`.
  std::array<int, kHintVehicles> hintCarId{};
  // `linesCar1`, `linesCar2`, `linesCar3`: that vehicle's route as cells in driving order, the
  // first cell a neighbour of its start cell; empty when there is no such vehicle.
  std::array<std::vector<int>, kHintVehicles> linesCar{};
  // `copterId` and `linesCopter`: two empty arrays written when the board holds a hoverboard;
  // nothing reads them (the hoverboard's route sits in the slots above like any other).
  bool copterKeys = false;

  friend bool operator==(const HintRecord&, const HintRecord&) = default;
};

// ---------------------------------------------------------------------------------------------
// What the codes mean. These are the packed loader's translations, the only ones there are.

// "g" -> "grass", "2" -> "grass2", "r" -> "road", "" -> "grass"; anything else unchanged.
std::string expandMaterialCode(const std::string& m);
// "h" -> "horizontal", ..., "r" -> "right"; anything else (long names, water shapes, "") unchanged.
std::string expandShapeCode(const std::string& d);
// The same, without copying: the result views a static name or `code` itself.
std::string_view materialName(std::string_view code);
std::string_view shapeName(std::string_view code);
// "black" -> "white"; anything else unchanged.
std::string normalVehicleColor(const std::string& color);

// Splits a material that carries a water shape ("watertripleup") into "water" and the shape, in
// place. Returns true when it did; a plain "water" or any other material is left alone.
bool splitWaterMaterial(std::string& material, std::string& direction);
// The same on views: `direction` then views the tail of `material`'s text.
bool splitWaterMaterial(std::string_view& material, std::string_view& direction);

// The short record with every code written out in long names and the cell-keyed objects laid
// out as 121-entry arrays (`cars` and `cargo` always 121 long), so the board builder reads one
// form. Tiles stay empty when the record has none. "black" and water shapes inside the material
// are left as written, since both forms carry them alike. The rules that differ between levels
// 1-280 and 281-400 (grass open to the hoverboard, roads open toward grass) go by the level
// number, not by the form, so converting changes no meaning.
LongLevelRecord toLongForm(const ShortLevelRecord& record);

}  // namespace zembrio::rules
