// assetgen: draws every image of the asset manifest for every asset class into the resource
// folder, and optionally labelled contact sheets for people to look at.
//
//   assetgen --manifest DIR [--out DIR] [--contact DIR] [--contact-class phone|regular|fullhd]
//            [--only ID]... [--jobs N] [--lenient] [--preview FILE | --preview-hover FILE]
//   assetgen --manifest DIR --levels-dir DIR [--with-hint] [--half]
//            (--preview-level N --preview FILE | --preview-levels LIST --out-dir DIR)
// The last form draws shipped levels with the board's art; LIST is like "1-40" or "1,21,281-290".
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "assets/manifest.h"
#include "level_store.h"
#include "painter.h"
#include "preview.h"
#include "render.h"

namespace fs = std::filesystem;
using namespace zembrio;

namespace {

// One image to draw. entry points into the loaded manifest, which main() keeps alive until the
// workers have joined; contact marks jobs that also produce a sheet.
struct Job {
  const assets::Entry* entry;
  assets::AssetClass cls;
  bool contact;
};

constexpr const char* kUsage =
    "usage: assetgen --manifest DIR [--out DIR] [--contact DIR] [--contact-class CLASS] [--only ID]... "
    "[--jobs N] [--lenient] [--preview FILE | --preview-hover FILE]\n"
    "       assetgen --manifest DIR --levels-dir DIR [--with-hint] [--half] "
    "(--preview-level N --preview FILE | --preview-levels LIST --out-dir DIR)\n"
    "The first form needs one of --out (the images, into a resource folder), --contact (labelled\n"
    "contact sheets, CLASS phone, regular or fullhd) or --preview. The second draws shipped levels with\n"
    "the board's art; LIST is like \"1-40\" or \"1,21,281-290\"; --half draws them at half size, as\n"
    "docs/levels/ keeps them.\n";

// Prints the problem, if any, before the help text and returns 2, so a caller can tell bad
// arguments from the 1 used for failed loading or drawing.
int usage(const std::string& problem = "") {
  if (!problem.empty()) std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string manifestDir, outDir, contactDir, previewFile, levelList;
  assetgen::LevelPictures pictures;
  std::vector<std::string> only;
  assets::AssetClass contactClass = assets::AssetClass::Regular;
  // hardware_concurrency() may return 0 when the count is unknown, and at least one worker is
  // needed.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  bool lenient = false, previewHover = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps i past the value it returns, so the loop does not read that value as an option; at the
    // end of the arguments it gives null.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--lenient" || a == "--with-hint") {
      (a == "--lenient" ? lenient : pictures.withHint) = true;
      continue;
    }
    if (a == "--half") {
      pictures.scale = 0.5;
      continue;
    }
    // Everything below takes a value, so an option without one has to be handled above this line
    // or it would swallow the next argument. An unknown option in last place is reported here as
    // lacking a value.
    if (!(v = next())) return usage(a + " needs a value");
    if (a == "--manifest") {
      manifestDir = v;
    } else if (a == "--out") {
      outDir = v;
    } else if (a == "--contact") {
      contactDir = v;
    } else if (a == "--preview") {
      previewFile = v;
    } else if (a == "--preview-hover") {
      previewFile = v;
      previewHover = true;
    } else if (a == "--preview-level" || a == "--preview-levels") {
      levelList = v;
    } else if (a == "--levels-dir") {
      pictures.levelsDir = v;
    } else if (a == "--out-dir") {
      pictures.outDir = v;
    } else if (a == "--only") {
      only.push_back(v);
    } else if (a == "--jobs") {
      // Text that is not a number reads as 0 and becomes one job, as do negative counts.
      jobs = static_cast<unsigned>(std::max(1, std::atoi(v)));
    } else if (a == "--contact-class") {
      std::string c = v;
      if (c == "phone") {
        contactClass = assets::AssetClass::Phone;
      } else if (c == "fullhd") {
        contactClass = assets::AssetClass::FullHd;
      } else if (c != "regular") {
        return usage("--contact-class is phone, regular or fullhd");
      }
    } else {
      return usage("unknown option " + a);
    }
  }
  if (manifestDir.empty()) return usage("--manifest is needed");
  if (outDir.empty() && contactDir.empty() && previewFile.empty() && levelList.empty()) {
    return usage("nothing to draw: give --out, --contact, --preview or --preview-levels");
  }
  // Level arguments are checked in full before the manifest is loaded, so a bad list ends the run
  // early. An empty parse result counts as the error.
  if (!levelList.empty()) {
    std::string error;
    pictures.levels = tools::parseLevelList(levelList, &error);
    if (pictures.levels.empty()) {
      std::fprintf(stderr, "assetgen: levels: %s\n", error.c_str());
      return 2;
    }
    pictures.file = previewFile;
    // A single --preview file can hold just one level: "21" with --preview passes, while "1-40"
    // needs --out-dir. --levels-dir is required either way.
    if (pictures.levelsDir.empty() || (pictures.outDir.empty() && (pictures.file.empty() || pictures.levels.size() != 1))) {
      std::fprintf(stderr, "assetgen: level pictures need --levels-dir, and --out-dir unless one level goes to --preview\n");
      return 2;
    }
  }

  assets::LoadResult loaded = assets::loadManifest(manifestDir);
  if (!loaded.manifest) {
    std::fprintf(stderr, "assetgen: %s\n", loaded.error.c_str());
    return 1;
  }
  const assets::Manifest& manifest = *loaded.manifest;
  // Level pictures are a mode of their own: the run ends here, so --out and --contact have no
  // effect alongside them.
  if (!pictures.levels.empty()) {
    std::vector<std::string> problems;
    bool ok = assetgen::writeLevelPictures(manifest, pictures, problems);
    for (const std::string& p : problems) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
    return ok ? 0 : 1;
  }
  if (!previewFile.empty()) {
    std::string error;
    if (!assetgen::writePreview(manifest, previewFile, previewHover, error)) {
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
      return 1;
    }
    // A preview on its own ends the run, but together with --out or --contact the normal drawing
    // follows.
    if (outDir.empty() && contactDir.empty()) return 0;
  }

  // One job per distinct file; classes that share a file draw it once.
  std::vector<Job> work;
  // Maps each file name to its job's index in work, which is how a later class finds the job
  // already made for the same file.
  std::map<std::string, size_t> files;
  for (const assets::Entry& e : manifest.entries()) {
    if (!only.empty() && std::find(only.begin(), only.end(), e.id) == only.end()) continue;
    for (assets::AssetClass c : assets::kAllClasses) {
      bool contact = !contactDir.empty() && c == contactClass;
      // work.size() is the index the push_back below will fill, so the emplace has to come first.
      // If Phone and Regular share a file and Phone is met first, its job is kept, and Regular as
      // the contact class only sets that job's contact flag.
      auto [it, fresh] = files.emplace(e.variant(c).file, work.size());
      if (fresh) {
        work.push_back({&e, c, contact});
      } else if (contact) {
        work[it->second].contact = true;  // the same picture: the manifest reader saw to that
      }
    }
  }

  // Hands out job numbers: each increment gives one worker an index no other gets, so work, which
  // no longer changes, is read without the lock.
  std::atomic<size_t> nextJob{0};
  std::mutex lock;
  std::vector<std::string> problems;
  auto worker = [&]() {
    for (size_t j; (j = nextJob++) < work.size();) {
      const Job& job = work[j];
      assetgen::RenderReport report;
      cairo_surface_t* image = assetgen::renderVariant(*job.entry, job.cls, report);
      std::string error;
      // A failed write is recorded and the worker carries on, so one bad path does not stop the
      // remaining images.
      if (!outDir.empty() && !assetgen::writePng(image, fs::path(outDir) / job.entry->variant(job.cls).file, error)) {
        report.problems.push_back(error);
      }
      if (job.contact) {
        // The sheet is made from the rendered image, which is why the image is destroyed only
        // after this block. The image is also drawn when --out is absent, for the sheet's sake.
        cairo_surface_t* sheet = assetgen::contactSheet(*job.entry, contactClass, image);
        if (!assetgen::writePng(sheet, fs::path(contactDir) / (job.entry->id + ".png"), error)) report.problems.push_back(error);
        cairo_surface_destroy(sheet);
      }
      cairo_surface_destroy(image);
      // Only the merge into the shared list is locked; drawing and writing run in parallel, each
      // job with its own report.
      std::lock_guard<std::mutex> g(lock);
      problems.insert(problems.end(), report.problems.begin(), report.problems.end());
    }
  };
  std::vector<std::thread> threads;
  // Starts no more threads than there are jobs. If --only matches nothing, no thread starts and
  // the summary reports 0 images.
  for (unsigned t = 0; t < std::min<size_t>(jobs, work.size()); ++t) threads.emplace_back(worker);
  // Joining first makes it valid to use problems below without the lock.
  for (std::thread& t : threads) t.join();

  // Workers finish in varying order, so sorting keeps the output the same from run to run and puts
  // equal messages side by side, which unique needs to drop them.
  std::sort(problems.begin(), problems.end());
  problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
  for (const std::string& p : problems) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
  std::printf("assetgen: %zu images from %zu entries%s\n", work.size(), manifest.entries().size(),
              problems.empty() ? "" : ", with problems");
  // --lenient forgives only the problems gathered while drawing; they are still printed, and bad
  // arguments, a failed manifest load or a failed preview have already returned their own codes.
  return problems.empty() || lenient ? 0 : 1;
}
