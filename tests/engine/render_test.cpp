/*
 * Draws small scenes through an SDL software renderer into a surface in memory, then checks single
 * pixels, batch statistics and captured pictures. Tests write their PNG images into a temporary
 * folder, from which the resources load them for nodes on the stage; draw() sends the stage to the
 * surface and pixel() reads it back. The window is 200 x 100 pixels for a canvas of 100 x 50
 * units, so window positions are twice the content positions. The letterbox arithmetic is tested
 * on its own, without a renderer.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/picture.h"
#include "engine/renderer.h"
#include "engine/stage.h"

namespace zembrio::engine {
namespace {

namespace fs = std::filesystem;

TEST(Letterbox, WindowToContentForWindowSizes) {
  struct Case {
    double winW, winH;
    double scale, offX, offY;
  };
  // The smaller of the two size ratios wins and the space left over is split evenly. For 1920 x
  // 1080 the ratios are 2.5 and about 1.055, so the picture is 810 wide and each side bar is (1920
  // - 810) / 2 = 555.
  const Case cases[] = {
      {768, 1024, 1, 0, 0},                                              // exact fit
      {1536, 2048, 2, 0, 0},                                             // doubled
      {1920, 1080, 1080.0 / 1024, (1920 - 768 * 1080.0 / 1024) / 2, 0},  // bars left and right
      {768, 2048, 1, 0, 512},                                            // bars above and below
      {384, 512, 0.5, 0, 0},                                             // smaller than the canvas
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.winW)) + "x" + std::to_string(int(c.winH)));
    const Letterbox box = computeLetterbox(c.winW, c.winH, 768, 1024);
    EXPECT_NEAR(box.scale, c.scale, 1e-9);
    EXPECT_NEAR(box.offsetX, c.offX, 1e-9);
    EXPECT_NEAR(box.offsetY, c.offY, 1e-9);
    // The inner corner of the bars is content (0, 0); a point on a bar would come out negative.
    const ContentPoint topLeft = windowToContent(box, c.offX, c.offY);
    EXPECT_NEAR(topLeft.x, 0, 1e-9);
    EXPECT_NEAR(topLeft.y, 0, 1e-9);
    // The bars are symmetric, so the middle of the window is the middle of the canvas for all
    // these sizes.
    const ContentPoint centre = windowToContent(box, c.winW / 2, c.winH / 2);
    EXPECT_NEAR(centre.x, 384, 1e-9);
    EXPECT_NEAR(centre.y, 512, 1e-9);
    const ContentPoint back = contentToWindow(box, 100, 200);
    const ContentPoint there = windowToContent(box, back.x, back.y);
    EXPECT_NEAR(there.x, 100, 1e-9);
    EXPECT_NEAR(there.y, 200, 1e-9);
  }
  // A minimised window (no size) maps one to one instead of dividing by zero.
  EXPECT_EQ(windowToContent(computeLetterbox(0, 0, 768, 1024), 5, 5).x, 5);
}

// A software renderer on a memory surface, with image fixtures written to a temporary folder.
class RenderTest : public ::testing::Test {
 protected:
  // Built from the bottom up: the SDL renderer needs the surface, the stage needs the resources
  // and the Renderer needs the SDL renderer.
  void SetUp() override {
    // Process id and test name keep test runs that happen side by side out of each other's files.
    dir_ = fs::temp_directory_path() / ("zembrio_render_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // RGBA32 means the bytes lie in memory as r, g, b, a on any machine, which pixel() and
    // writeImage() rely on.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    resources_ = std::make_unique<Resources>(dir_.string());
    stage_ = std::make_unique<Stage>(scheduler_, *resources_, 100, 50);
    renderer_ = std::make_unique<Renderer>(sdl_, 100, 50);  // letterbox scale 2
  }
  // Takes things down in reverse: the Renderer before the SDL renderer it draws with, the stage
  // before the resources it refers to, and the SDL renderer before the surface it draws on.
  void TearDown() override {
    renderer_.reset();
    stage_.reset();
    resources_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    fs::remove_all(dir_);
  }

  // A w x h image of one colour (or split in two halves when `right` is given).
  void writeImage(const std::string& name, int w, int h, SDL_Color left, SDL_Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const SDL_Color c = x < w / 2 ? left : right;
        // Rows are found by pitch and not by w * 4, because SDL may pad them.
        Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / name).c_str()), 0);
    SDL_FreeSurface(s);
  }
  void writeImage(const std::string& name, int w, int h, SDL_Color c) { writeImage(name, w, h, c, c); }

  // Takes window pixels, not content units, and checks no bounds: x must be in 0..199 and y in
  // 0..99.
  SDL_Color pixel(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  void draw() { renderer_->draw(*stage_); }
  Group& root() { return stage_->rootGroup(); }

  fs::path dir_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  // Must stay above scheduler_, which is initialised with it.
  VirtualClock clock_;
  Scheduler scheduler_{clock_};
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Renderer> renderer_;
};

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};

// A macro, so that a failure reports the line of the test that used it. The do/while makes it one
// statement, which the unbraced use with a semicolon needs, and the colour is evaluated once. The
// tolerance of 3 absorbs rounding in blending; alpha is not compared.
#define EXPECT_COLOR(c, R, G, B) \
  do {                           \
    const SDL_Color got = (c);   \
    EXPECT_NEAR(got.r, R, 3);    \
    EXPECT_NEAR(got.g, G, 3);    \
    EXPECT_NEAR(got.b, B, 3);    \
  } while (0)

TEST_F(RenderTest, SolidRectLandsInLetterboxedWindowPixels) {
  auto r = root().newRect(25, 25, 10, 10);  // content (20..30, 20..30) -> window (40..60, 40..60)
  r->setFillColor(0, 1, 0);
  draw();
  EXPECT_COLOR(pixel(50, 50), 0, 255, 0);
  EXPECT_COLOR(pixel(41, 41), 0, 255, 0);
  // This probe and the next lie 2 pixels outside the edges at 40 and 60, so rounding at an edge
  // cannot decide the result.
  EXPECT_COLOR(pixel(38, 50), 0, 0, 0);
  EXPECT_COLOR(pixel(62, 50), 0, 0, 0);
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

TEST_F(RenderTest, OneDrawCallPerRunOfTheSameTexture) {
  writeImage("a.png", 4, 4, kRed);
  writeImage("b.png", 4, 4, kBlue);
  for (int i = 0; i < 10; ++i) root().newImage("a.png")->x = float(5 + i * 9);
  draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  EXPECT_EQ(renderer_->stats().quads, 10);
  // The new "a.png" cannot join the first ten, because "b.png" lies between them in drawing order
  // and merging would change what covers what. The statistics describe the latest draw: 3 calls,
  // not 1 + 3.
  root().newImage("b.png");
  root().newImage("a.png");
  draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 3);  // a-run, b, a
  EXPECT_EQ(renderer_->stats().textures, 2);
}

TEST_F(RenderTest, ImageRotationAnchorAndAlpha) {
  writeImage("half.png", 20, 10, kRed, kBlue);
  auto img = root().newImage("half.png");
  // Placed by its centre, the image spans content 40..60, which is window 80..120 with the colours
  // meeting at 100.
  img->x = 50, img->y = 25;
  draw();
  EXPECT_COLOR(pixel(90, 50), 255, 0, 0);   // left half red
  EXPECT_COLOR(pixel(110, 50), 0, 0, 255);  // right half blue
  img->rotation = 180;
  draw();
  EXPECT_COLOR(pixel(90, 50), 0, 0, 255);
  img->rotation = 0;
  img->setReferencePoint(ReferencePoint::topLeft);  // spans content (50..70, 25..35)
  img->alpha = 0.5f;
  draw();
  // Red at half alpha over black gives 255 * 0.5, about 128.
  EXPECT_COLOR(pixel(104, 54), 128, 0, 0);
  EXPECT_COLOR(pixel(96, 54), 0, 0, 0);
}

TEST_F(RenderTest, TranslucentAndAdditiveObjectsBlendWithWhatIsBelow) {
  root().newRect(50, 25, 100, 50)->setFillColor(0, 0, 1);
  auto veil = root().newRect(25, 25, 50, 50);
  // Covers the left half of the canvas, so the right half keeps plain blue for the additive image.
  veil->setFillColor(1, 0, 0, 0.5f);
  writeImage("green.png", 10, 10, SDL_Color{0, 128, 0, 255});
  auto glow = root().newImage("green.png");
  glow->x = 75, glow->y = 25;
  glow->blendMode = BlendMode::add;
  draw();
  // Half red over blue leaves half of each; the additive image below keeps the whole blue and adds
  // its 128 of green.
  EXPECT_COLOR(pixel(50, 50), 128, 0, 128);
  EXPECT_COLOR(pixel(150, 50), 0, 128, 255);
}

TEST_F(RenderTest, CircleFillsItsDiscOnly) {
  auto c = root().newCircle(50, 25, 20);  // window centre (100, 50), radius 40
  c->setFillColor(0, 1, 0);
  draw();
  EXPECT_COLOR(pixel(100, 50), 0, 255, 0);
  // 36 pixels above the centre, inside the radius of 40. The next probe is 34 off on both axes,
  // about 48 away, so it is inside the square but outside the disc.
  EXPECT_COLOR(pixel(100, 14), 0, 255, 0);
  EXPECT_COLOR(pixel(66, 16), 0, 0, 0);  // the corner of its square stays empty
  c->desaturation = 1;
  draw();
  // Full green turns into a grey of about 0.587 * 255 = 150, the usual luma weight of green.
  EXPECT_COLOR(pixel(100, 50), 150, 150, 150);
}

TEST_F(RenderTest, DesaturationBlendsTowardsGrey) {
  writeImage("red.png", 10, 10, kRed);
  auto img = root().newImage("red.png");
  img->x = 50, img->y = 25;
  img->desaturation = 1;
  draw();
  const SDL_Color grey = pixel(100, 50);
  // The channels must be equal exactly; the level, about 0.299 * 255 = 76 for red, is checked with
  // a tolerance.
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_NEAR(grey.r, 76, 3);
  img->desaturation = 0.5f;
  draw();
  // Halfway between red and its grey: red falls to 165 while green and blue rise to half of 76.
  EXPECT_COLOR(pixel(100, 50), (255 + 76) / 2, 38, 38);
}

TEST_F(RenderTest, MaskClipsToTheMaskImage) {
  writeImage("red.png", 40, 40, kRed);
  writeImage("mask.png", 10, 10, SDL_Color{255, 255, 255, 255});
  auto g = root().newGroup();
  g->x = 50, g->y = 25;
  g->newImage("red.png");
  g->setMask("mask.png");  // shows content (45..55, 20..30) only
  draw();
  EXPECT_COLOR(pixel(100, 50), 255, 0, 0);
  // Content x 40 lies inside the red image, which spans 30..70, but outside the mask.
  EXPECT_COLOR(pixel(80, 50), 0, 0, 0);
  // Moves the mask without the image: it now shows content 55..65, so x 50 goes dark and x 60
  // lights up.
  g->maskX = 10;
  draw();
  EXPECT_COLOR(pixel(100, 50), 0, 0, 0);
  EXPECT_COLOR(pixel(120, 50), 255, 0, 0);
}

TEST_F(RenderTest, MaskScaleSizesTheMaskAndZeroHidesEverything) {
  writeImage("red.png", 40, 40, kRed);
  writeImage("mask.png", 10, 10, SDL_Color{255, 255, 255, 255});
  struct Case {
    float scaleX, scaleY;
    bool centre, wide;  // content (50, 25) and (58, 25) show red
  };
  const Case cases[] = {
      {1, 1, true, false},   // content 45..55
      {2, 1, true, true},    // 40..60
      {-2, 1, true, true},   // mirrored, the same size
      {0, 1, false, false},  // no width: nothing is left to show through
      {2, 0, false, false},  // no height
      {0, 0, false, false},  // neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scaleX) + " x " + std::to_string(c.scaleY));
    // Each case starts from an empty root, so no earlier group can show through or take the touch.
    root().removeChildren();
    auto g = root().newGroup();
    g->x = 50, g->y = 25;
    g->newImage("red.png");
    // An invisible rectangle as large as the image receives the touches, so the mask alone decides
    // whether one lands.
    auto target = g->newRect(0, 0, 40, 40);
    target->setFillColor(0, 0, 0, 0);
    // Returning true reports the touch as handled, which is the result touch() gives back below.
    target->addTouchListener([](const TouchEvent&) { return true; });
    g->setMask("mask.png");
    g->maskScaleX = c.scaleX, g->maskScaleY = c.scaleY;
    draw();
    if (c.centre) {
      EXPECT_COLOR(pixel(100, 50), 255, 0, 0);
    } else {
      EXPECT_COLOR(pixel(100, 50), 0, 0, 0);
    }
    if (c.wide) {
      // Window x 116 is content 58: inside the doubled mask of 40..60, outside the plain one of
      // 45..55.
      EXPECT_COLOR(pixel(116, 50), 255, 0, 0);
    } else {
      EXPECT_COLOR(pixel(116, 50), 0, 0, 0);
    }
    // Touches follow what shows.
    EXPECT_EQ(stage_->touch(TouchPhase::began, 1, 50, 25), c.centre);
    // The end of a touch is tested at its own position, so in the first case it misses although
    // the same touch began on the target.
    EXPECT_EQ(stage_->touch(TouchPhase::ended, 1, 58, 25), c.wide);
  }
}

TEST_F(RenderTest, MaskCutsByItsAlpha) {
  writeImage("red.png", 40, 40, kRed);
  // Opaque on the left, half transparent on the right.
  writeImage("halfmask.png", 20, 10, SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 128});
  auto g = root().newGroup();
  g->x = 50, g->y = 25;
  g->newImage("red.png");
  auto translucent = g->newRect(0, 0, 40, 40);
  translucent->setFillColor(0, 0, 1, 0.5f);
  g->setMask("halfmask.png");  // content (40..60, 20..30)
  draw();
  EXPECT_COLOR(pixel(90, 50), 128, 0, 128);  // red under half-blue, uncut
  // The group is composed first and then cut as one picture: (128, 0, 128) halves to (64, 0, 64).
  // Cutting each object separately would give about (96, 0, 64), because red would show more
  // strongly through the weakened blue.
  EXPECT_COLOR(pixel(110, 50), 64, 0, 64);   // the same at half strength
  EXPECT_COLOR(pixel(70, 50), 0, 0, 0);      // outside the mask
  EXPECT_COLOR(pixel(100, 30), 0, 0, 0);
  // Kept before the next draw replaces the statistics.
  const int calls = renderer_->stats().drawCalls;
  g->clearMask();
  draw();
  // Content x 35 was outside the mask but is inside both 40-unit objects, so it shows once the
  // mask is gone.
  EXPECT_COLOR(pixel(70, 50), 128, 0, 128);
  EXPECT_EQ(renderer_->stats().drawCalls, calls - 1);  // two batches, without the composite
}

TEST_F(RenderTest, RepeatingImageFillTilesTheRectangle) {
  writeImage("stripe.png", 10, 10, kRed, kGreen);
  auto r = root().newRect(50, 25, 40, 10);  // content x 30..70
  r->setFillImage("stripe.png");
  draw();
  // Every 10 units: 5 red then 5 green.
  for (int tile = 0; tile < 4; ++tile) {
    // For tile 1 this is content 42, window 84, in the red half; the next probe is content 47,
    // window 94, in the green half.
    EXPECT_COLOR(pixel((30 + tile * 10 + 2) * 2, 50), 255, 0, 0);
    EXPECT_COLOR(pixel((30 + tile * 10 + 7) * 2, 50), 0, 255, 0);
  }
  EXPECT_COLOR(pixel(58, 50), 0, 0, 0);
  // Repeating the texture four times costs no further batches.
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

TEST_F(RenderTest, DoubleSizedImageIsUsedAtScaleTwoWithItsBaseSize) {
  writeImage("logo.png", 10, 10, kRed);
  writeImage("logo@2x.png", 20, 20, kBlue);
  // Set before the image is asked for, since the scale decides which of the two files is picked.
  resources_->setImageScale(renderer_->letterbox().scale);
  auto img = root().newImage("logo.png");
  // The size stays that of the plain image although the 20-pixel file is used, so layouts do not
  // depend on the output's density.
  EXPECT_FLOAT_EQ(img->width, 10);
  img->x = 50, img->y = 25;
  draw();
  EXPECT_COLOR(pixel(100, 50), 0, 0, 255);
  Resources plain(dir_.string());  // at scale 1 the plain file stays
  EXPECT_EQ(plain.image("logo.png")->surface()->w, 10);
  resources_->setUseSuffix(false);  // the setting of devices without "@2x" images
  // The scale is still 2 here; turning the suffix off is enough to get the plain 10-pixel file.
  EXPECT_EQ(resources_->image("logo.png", Filter::nearest)->surface()->w, 10);
}

TEST_F(RenderTest, SheetFramesComeFromTheDeclaredSheetSize) {
  // A file twice the declared size stands in for the sheet: frames are cut in base units.
  writeImage("sheet.png", 40, 20, kRed, kBlue);
  // Two frames of 10 x 10 on a sheet declared as 20 x 10 with no border. Frame 2 is base x 10..20,
  // which is pixels 20..40 of the file, the blue half.
  const SheetGeometry geometry{10, 10, 2, 20, 10, 0};
  auto sheet = resources_->imageSheet("sheet.png", geometry);
  EXPECT_FLOAT_EQ(sheet->texture()->width(), 20);
  // Asking again for the same sheet must reuse the loaded texture.
  EXPECT_EQ(resources_->imageSheet("sheet.png", geometry)->texture(), sheet->texture());
  auto second = root().newImage(sheet, 2);
  second->x = 50, second->y = 25;
  EXPECT_FLOAT_EQ(second->width, 10);
  draw();
  EXPECT_COLOR(pixel(100, 50), 0, 0, 255);
  // Content x 44 is just left of the frame's 45..55; a frame cut or drawn in file pixels would
  // spill over it.
  EXPECT_COLOR(pixel(88, 50), 0, 0, 0);
}

TEST_F(RenderTest, MissingImageDrawsNothingAndDoesNotCrash) {
  // A failed load still gives a live node of no size, so callers can go on using the handle.
  auto img = root().newImage("nope.png");
  EXPECT_TRUE(img.alive());
  EXPECT_EQ(img->width, 0);
  draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
}

TEST_F(RenderTest, CapturedPngHoldsTheFrame) {
  root().newRect(50, 25, 100, 50)->setFillColor(0, 0, 1);
  root().newRect(10, 10, 10, 10)->setFillColor(1, 0, 0);
  draw();
  const std::string path = (dir_ / "shot.png").string();
  ASSERT_TRUE(renderer_->capturePng(path));
  SDL_Surface* back = IMG_Load(path.c_str());
  ASSERT_NE(back, nullptr);
  // The decoder chooses its own pixel layout, so the picture is converted before its bytes are
  // indexed in fours.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(rgba->w, 200);
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + 20 * rgba->pitch + 20 * 4;
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[2], 0);
  const Uint8* q = static_cast<const Uint8*>(rgba->pixels) + 80 * rgba->pitch + 150 * 4;
  EXPECT_EQ(q[2], 255);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(back);
  // Writing into a folder that does not exist is reported as false.
  EXPECT_FALSE(renderer_->capturePng((dir_ / "no" / "such" / "dir.png").string()));
}

TEST_F(RenderTest, CanvasOnlyCaptureLeavesTheBarsOut) {
  // At scale 2 the 50-unit canvas takes 100 of the 200 pixels, leaving bars of 50 on both sides.
  Renderer tall(sdl_, 50, 50);  // 200 x 100 output: a 100 x 100 canvas between bars
  root().newRect(25, 25, 50, 50)->setFillColor(1, 0, 0);
  tall.draw(*stage_);
  const std::string path = (dir_ / "canvas.png").string();
  ASSERT_TRUE(tall.capturePng(path, true));
  SDL_Surface* back = IMG_Load(path.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 100);
  EXPECT_EQ(back->h, 100);
  SDL_FreeSurface(back);
}

// A picture of part of the scene, or of one object alone on a transparent ground, at the
// output's density (2 pixels a unit here), reaching past the canvas; its PNG bytes decode to
// the size asked for.
TEST_F(RenderTest, CapturesOfAnAreaAndOfOneObjectAndTheirPngBytes) {
  // Green appears in no object, so any trace of the background in a capture would stand out.
  renderer_->setBackgroundColor({0, 1, 0, 1});
  root().newRect(50, 25, 100, 50)->setFillColor(0, 0, 1);
  auto group = root().newGroup();
  group->x = 90;  // the red square reaches 10 units past the canvas's right edge
  auto red = group->newRect(10, 10, 20, 20);
  red->setFillColor(1, 0, 0);
  auto readPixel = [](SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };

  // The area is given by its corners, not by a size: 80..110 by 0..20 is 30 x 20 units, or 60 x 40
  // pixels.
  SDL_Surface* area = renderer_->capture(*stage_, {80, 0, 110, 20});
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->w, 60);
  EXPECT_EQ(area->h, 40);
  EXPECT_COLOR(readPixel(area, 5, 5), 0, 0, 255);    // the blue ground left of the square
  // Pixel 50 is content 80 + 50 / 2 = 105, beyond the canvas width of 100.
  EXPECT_COLOR(readPixel(area, 50, 25), 255, 0, 0);  // the square, off the canvas
  EXPECT_COLOR(readPixel(area, 30, 25), 255, 0, 0);
  SDL_FreeSurface(area);

  // Passing a node leaves out the background and all other objects. The area is 40 x 30 units, so
  // pixel (40, 30) is content (105, 5), inside the red square.
  SDL_Surface* alone = renderer_->capture(*stage_, {85, -10, 125, 20}, group.get());
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(readPixel(alone, 2, 2).a, 0) << "nothing but the object";
  EXPECT_COLOR(readPixel(alone, 40, 30), 255, 0, 0);
  EXPECT_EQ(readPixel(alone, 40, 30).a, 255);
  // The surface has 80 x 60 pixels, but the picture is measured in units, 40 x 30.
  auto picture = pictureFromSurface(alone, 40, 30);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 40);

  const std::optional<std::string> png = encodePng(*picture, 20, 15);
  ASSERT_TRUE(png.has_value());
  // The stream reads the string's memory without copying it, so png must outlive it. The PNG
  // loader does not close the stream, hence the separate close below.
  SDL_RWops* in = SDL_RWFromConstMem(png->data(), static_cast<int>(png->size()));
  SDL_Surface* back = IMG_LoadPNG_RW(in);
  SDL_RWclose(in);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 20);
  EXPECT_EQ(back->h, 15);
  SDL_FreeSurface(back);
  EXPECT_TRUE(encodePng(*picture, 80, 60).has_value());
  // The left and right edges coincide, so there is nothing to capture and the result is null.
  EXPECT_FALSE(renderer_->capture(*stage_, {10, 10, 10, 20})) << "an empty area";
}

TEST_F(RenderTest, TextRendersInTheGameFontAndEmbossDrawsTwoCopies) {
  const std::string font = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
  if (!fs::exists(font)) GTEST_SKIP() << "font package not installed";
  auto t = root().newText("Hello", 50, 25, {.font = font, .size = 12});
  EXPECT_GT(t->width, 10);
  EXPECT_GT(t->height, 5);
  const float oneLine = t->height;
  t->setText("Hello\nagain");
  EXPECT_GT(t->height, oneLine * 1.5f);
  t->setEmbossColor({1, 1, 1, 1}, {0, 0, 0, 1});
  draw();
  // Two emboss copies and the text itself make 3 quads; they share one texture and so go out in
  // one call.
  EXPECT_EQ(renderer_->stats().quads, 3);
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  // Rendered at the canvas density, so the texture has twice the pixels of its size.
  resources_->setImageScale(2);
  // New text makes the node render again, now at the new scale.
  t->setText("Sharp");
  EXPECT_NEAR(t->texture()->surface()->h, t->height * 2, 1.0);
  // The same font and size give the same object, not a second copy.
  EXPECT_EQ(resources_->font(font, 12), resources_->font(font, 12));
  // A text box keeps its width whatever the length of its text.
  t->setStyle({.font = font, .size = 12, .width = 80, .align = TextStyle::Align::right});
  t->setText("Hi");
  EXPECT_FLOAT_EQ(t->width, 80);
  // A font that cannot be found gives null.
  EXPECT_EQ(resources_->font("missing.otf", 12), nullptr);
}

}  // namespace
}  // namespace zembrio::engine
