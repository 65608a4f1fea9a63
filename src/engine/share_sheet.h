// A local stand-in for the platform's social share sheet: a modal view with the post and Post /
// Cancel; Post writes the message (with its link) as text and a copy of the picture into the
// outbox (outbox.h), under one name from the time and a counter.
//
//   ShareSheet sheet(stage, outbox);
//   sheet.show({.service = "twitter", .message = "...", .imageFile = "photo.png", .url = "https://..."},
//              [](bool posted) { ... });
#pragma once

#include <functional>
#include <string>

#include "engine/outbox.h"
#include "engine/stage.h"

namespace zembrio::engine {

struct ShareRequest {
  std::string service{};  // "facebook", "twitter"
  std::string message{};
  std::string imageFile{};  // in the documents folder; may be empty
  std::string url{};
};

class ShareSheet {
 public:
  ShareSheet(Stage& stage, Outbox& outbox) : stage_(stage), outbox_(outbox) {}
  ShareSheet(const ShareSheet&) = delete;
  ShareSheet& operator=(const ShareSheet&) = delete;

  // The outbox can be written and the picture, when one is named, exists.
  bool canShare(const ShareRequest& request) const;
  // False, with nothing shown, when it cannot share; otherwise the view, and `onDone` with
  // whether the post was written.
  bool show(ShareRequest request, std::function<void(bool posted)> onDone);
  bool showing() const { return view_.alive(); }
  // The stem ("outbox/share-...") of the last post written, for tests.
  const std::string& lastWritten() const { return lastWritten_; }

 private:
  bool post(const ShareRequest& request);

  Stage& stage_;
  Outbox& outbox_;
  Handle<Group> view_;
  std::string lastWritten_;
};

}  // namespace zembrio::engine
