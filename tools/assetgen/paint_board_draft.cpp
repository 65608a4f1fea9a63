// Stand-in painters for board art not drawn yet: a tinted box with the frame's name, so every
// sheet has its exact geometry from the first build on.
#include "draw.h"
#include "painter.h"

namespace zembrio::assetgen {
namespace {

void paintDraft(const Frame& f) {
  cairo_t* cr = f.cr;
  double h = hash01(static_cast<int>(f.name.size()), f.name.empty() ? 0 : f.name[0], f.index);
  Color c = Color::hex(0x6688AA).mix(Color::hex(0xCC8844), h);
  fillRoundedRect(cr, 2, 2, f.width - 4, f.height - 4, 6, c.withAlpha(0.8));
  drawText(cr, f.name, f.width / 2, f.height / 2, std::max(6.0, f.width / 10), palette::kWhite, 0.5, false);
}

}  // namespace

ZEMBRIO_PAINTER("board.bridges", paintDraft);
ZEMBRIO_PAINTER("board.futubridges", paintDraft);
ZEMBRIO_PAINTER("board.buttons", paintDraft);
ZEMBRIO_PAINTER("board.arrows", paintDraft);
ZEMBRIO_PAINTER("board.trucks", paintDraft);
ZEMBRIO_PAINTER("board.truckshadows", paintDraft);
ZEMBRIO_PAINTER("board.hoverboard", paintDraft);
ZEMBRIO_PAINTER("board.hovershadows", paintDraft);
ZEMBRIO_PAINTER("board.cargos", paintDraft);
ZEMBRIO_PAINTER("board.houses", paintDraft);
ZEMBRIO_PAINTER("board.trees", paintDraft);
ZEMBRIO_PAINTER("board.droppoints", paintDraft);
ZEMBRIO_PAINTER("board.backgrounds", paintDraft);
ZEMBRIO_PAINTER("board.marks", paintDraft);
ZEMBRIO_PAINTER("board.housemasks", paintDraft);

}  // namespace zembrio::assetgen
