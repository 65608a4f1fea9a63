/*
 * Puts up one modal compose view at a time and, when it is confirmed, writes the post to the
 * outbox as a text file plus an optional picture, then reports the result through the caller's
 * callback.
 */
#include "engine/share_sheet.h"

#include <memory>

#include "engine/mail_composer.h"

namespace zembrio::engine {

bool ShareSheet::canShare(const ShareRequest& request) const {
  if (!outbox_.writable()) return false;
  return request.imageFile.empty() || outbox_.files().exists(FileRoot::Documents, request.imageFile);
}

bool ShareSheet::show(ShareRequest request, std::function<void(bool)> onDone) {
  if (view_.alive() || !canShare(request)) return false;
  auto done = std::make_shared<std::function<void(bool)>>(std::move(onDone));
  auto req = std::make_shared<ShareRequest>(std::move(request));
  // Both buttons end here; the alive check lets only the first through, and the view is cleared
  // before the callback so that the callback may call show again.
  auto finish = [this, done](bool posted) {
    if (!view_.alive()) return;
    view_->removeSelf();
    view_ = {};
    if (*done) (*done)(posted);
  };
  std::string service = req->service.empty() ? "Share" : req->service;
  service[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(service[0])));
  view_ = openComposeView(
      stage_, "shareSheet", service, {{"Link:", req->url}, {"Picture:", req->imageFile}}, req->message,
      "Post", [this, req, finish] { finish(post(*req)); }, [finish] { finish(false); });
  return true;
}

bool ShareSheet::post(const ShareRequest& request) {
  const std::string stem = outbox_.nextStem("share");
  if (!request.imageFile.empty()) {
    FileResult picture = outbox_.files().read(FileRoot::Documents, request.imageFile);
    if (!picture.ok() || !outbox_.write(stem + ".png", picture.text).ok()) return false;
  }
  std::string text = "service: " + request.service + "\n" + request.message;
  // With service "twitter" and an empty message the text already ends in a newline, so none is
  // added and the link follows on the second line.
  if (!text.ends_with('\n')) text += '\n';
  if (!request.url.empty()) text += request.url + "\n";
  if (!outbox_.write(stem + ".txt", text).ok()) return false;
  lastWritten_ = stem;
  return true;
}

}  // namespace zembrio::engine
