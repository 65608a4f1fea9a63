// Images, image sheets and fonts, loaded from the resource folder and cached.
//
//   Resources res(resDir);
//   res.setImageScale(2.0);              // the canvas is drawn at twice its content size
//   res.setDefaultFilter(Filter::nearest);
//   auto sheet = res.imageSheet("images/tiles.png", {68, 96, 35, 504, 500, 2});
//   auto tex = res.image("images/logo.png");   // "images/logo@2x.png" if it exists at scale 2+
//
// Pixels are kept in memory (SDL_Surface); a Renderer uploads a texture on first draw, so
// scenes can be built and laid out without a window. Sizes are in content units: a "@2x"
// file stands in for its base size. A missing file gives a null texture (logged once) and
// objects made from it draw nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace zembrio::engine {

enum class Filter { nearest, linear };
enum class BlendMode { normal, add };

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

class Texture {
 public:
  // Takes ownership of an RGBA32 surface. width and height are the size in content units.
  Texture(SDL_Surface* surface, float width, float height, Filter filter, std::string source);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  float width() const { return width_; }
  float height() const { return height_; }
  Filter filter() const { return filter_; }
  const std::string& source() const { return source_; }
  SDL_Surface* surface() const { return surface_; }
  // A grey copy of the pixels (made on first use), for the desaturation effect.
  SDL_Surface* greySurface() const;
  // Alpha of the pixel at (u, v) in [0, 1] texture space; 0 outside.
  float alphaAt(float u, float v) const;

  // Renderer-side copies; managed by Renderer.
  struct Uploaded {
    std::shared_ptr<const bool> rendererAlive;  // the uploading Renderer still exists
    SDL_Texture* normal = nullptr;
    SDL_Texture* grey = nullptr;
  };
  Uploaded& uploaded() const { return uploaded_; }
  void releaseUploaded() const;

 private:
  SDL_Surface* surface_;
  mutable SDL_Surface* grey_ = nullptr;
  float width_, height_;
  Filter filter_;
  std::string source_;
  mutable Uploaded uploaded_;
};

// Frame geometry of an image sheet: frames of width x height, read row by row from the
// top-left, each in a cell of (width + 2 border) x (height + 2 border). The sheet content
// size is the image's size at its base scale (0: the file's own size).
struct SheetGeometry {
  int width = 0;
  int height = 0;
  int numFrames = 1;
  int sheetContentWidth = 0;
  int sheetContentHeight = 0;
  int border = 0;
};

struct FrameRect {
  float x = 0, y = 0, w = 0, h = 0;  // in the sheet's content units
};

class ImageSheet {
 public:
  ImageSheet(std::shared_ptr<Texture> texture, const SheetGeometry& geometry);
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  int numFrames() const { return static_cast<int>(frames_.size()); }
  // Frame n counted from 1; out of range clamps.
  const FrameRect& frame(int n) const;
  const SheetGeometry& geometry() const { return geometry_; }

 private:
  std::shared_ptr<Texture> texture_;
  SheetGeometry geometry_;
  std::vector<FrameRect> frames_;
};

struct TextStyle {
  std::string font;  // a font file (absolute, or in the resource folder); empty: the default font
  float size = 24;   // content units
  float width = 0;   // wrap width in content units; 0 = one line per "\n"
  enum class Align { left, center, right } align = Align::left;
};

class Resources {
 public:
  explicit Resources(std::string resourceDir);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  const std::string& resourceDir() const { return dir_; }
  // Path of a resource file: absolute paths stay as they are.
  std::string path(const std::string& file) const;

  // Pixels per content unit on screen: from 2 on, "@2x" images are preferred; text is
  // rendered at this density so it stays sharp.
  void setImageScale(double scale) { imageScale_ = scale > 0 ? scale : 1.0; }
  double imageScale() const { return imageScale_; }
  // Whether "@2x" files may be used at all (a per-device setting).
  void setUseSuffix(bool use) { useSuffix_ = use; }
  void setDefaultFilter(Filter f) { defaultFilter_ = f; }
  Filter defaultFilter() const { return defaultFilter_; }

  // Cached by file and filter. Null when the file cannot be read.
  std::shared_ptr<Texture> image(const std::string& file, std::optional<Filter> filter = {});
  std::shared_ptr<ImageSheet> imageSheet(const std::string& file, const SheetGeometry& geometry,
                                         std::optional<Filter> filter = {});
  // Reads these images on several threads at once into the cache that image() keeps, so a
  // start-up that needs many waits for the slowest rather than for all in turn. A file that
  // cannot be read is left for image() to report.
  void preloadImages(const std::vector<std::pair<std::string, Filter>>& files);

  // The font of engine-drawn texts (alerts) when a caller names none.
  void setDefaultFont(std::string file) { defaultFont_ = std::move(file); }
  const std::string& defaultFont() const { return defaultFont_; }

  // Cached by path and pixel size. Null when the font cannot be opened.
  TTF_Font* font(const std::string& file, int pixelSize);
  // White text on a transparent background (tinted when drawn); null for empty text or
  // a missing font.
  std::shared_ptr<Texture> renderText(const std::string& text, const TextStyle& style);

  // Drops cached images that no object uses any more.
  void purgeUnused();

 private:
  std::string dir_;
  double imageScale_ = 1.0;
  bool useSuffix_ = true;
  Filter defaultFilter_ = Filter::linear;
  bool ttfStarted_ = false;
  std::string defaultFont_;
  std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> images_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> reported_;
  void reportOnce(const std::string& what);
  struct Decoded {
    SDL_Surface* surface = nullptr;  // RGBA, owned by whoever takes it
    float density = 1;               // pixels per content unit: 2 for an "@2x" file
  };
  // Touches nothing but the file: safe on any thread.
  Decoded decode(const std::string& file) const;
};

}  // namespace zembrio::engine
