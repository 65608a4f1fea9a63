/*
 * Lets the player look over a mail and, on Send, writes it to outbox_ as a MIME message under an
 * .eml name. compose() opens the view through openComposeView() and gives its callbacks one shared
 * finish step; Send first runs send(), which reads the attachments, builds the text with
 * mimeMessage() and writes it. view_ being alive is what marks a mail as in progress, so a second
 * compose() is refused until the first is finished. Small text helpers keep header values on one
 * line and turn the HTML body into plain text for the view.
 */
#include "engine/mail_composer.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "engine/modal_view.h"

namespace zembrio::engine {

namespace {

// Header values may never carry a line break, or they could add headers of their own.
std::string oneLine(std::string_view text) {
  std::string out;
  for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
  return out;
}

// A file name or type inside a header: no quotes, backslashes or control characters.
std::string headerToken(std::string_view text) {
  std::string out;
  for (char c : oneLine(text)) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
    out += c;
  }
  return out;
}

// One odd character replaces the whole type: image/png passes, while text/plain; charset=x falls
// back because of the semicolon, the space and the equals sign.
std::string mimeType(std::string_view type) {
  const bool plain = !type.empty() && std::all_of(type.begin(), type.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '-' || c == '+' || c == '.';
  });
  return plain ? std::string(type) : "application/octet-stream";
}

std::string rfc2822Date(std::int64_t seconds) {
  const std::time_t at = static_cast<std::time_t>(seconds);
  std::tm utc{};
  // Stays as it is if gmtime_r cannot convert the time. The day and month names come from tables,
  // where strftime would follow the locale.
  char text[64] = "Thu, 01 Jan 1970 00:00:00 +0000";
  if (gmtime_r(&at, &utc)) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  }
  return text;
}

// The body as a reader sees it in the view: tags dropped, breaks kept, entities read.
std::string plainFromHtml(std::string_view html) {
  std::string out;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '<') {
      const std::size_t end = html.find('>', i);
      // A '<' that is never closed drops the rest of the text.
      if (end == std::string_view::npos) break;
      std::string tag(html.substr(i + 1, end - i - 1));
      for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (tag.starts_with("br") || tag == "p" || tag == "/p") out += '\n';
      i = end;
    } else if (html[i] == '&') {
      // Decoded text is not scanned again, so &amp;lt; comes out as &lt; and goes no further.
      static const std::pair<const char*, char> kEntities[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
      bool matched = false;
      for (const auto& [entity, c] : kEntities) {
        if (html.substr(i).starts_with(entity)) {
          out += c;
          i += std::string_view(entity).size() - 1;
          matched = true;
          break;
        }
      }
      if (!matched) out += '&';
    } else {
      out += html[i];
    }
  }
  return out;
}

}  // namespace

const char* mailResultName(MailResult result) {
  switch (result) {
    case MailResult::Sent:
      return "sent";
    case MailResult::Cancelled:
      return "cancelled";
    case MailResult::Failed:
      break;
  }
  return "failed";
}

std::string encodeHeaderText(std::string_view text) {
  const std::string line = oneLine(text);
  if (line.empty()) return "";
  // Words of at most 45 bytes (60 base64 characters), cut between characters, never inside one.
  std::string out;
  std::size_t i = 0;
  while (i < line.size()) {
    // The next line backs up over UTF-8 continuation bytes: if a two-byte character sits at bytes
    // 44 and 45, the first word takes 44 bytes and the character opens the next. The i + 1 limit
    // leaves at least one byte in a word, so the loop ends even on malformed text.
    std::size_t end = std::min(line.size(), i + 45);
    while (end < line.size() && end > i + 1 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    // A break followed by a space continues the same header, and mail readers drop the space
    // between two encoded words, so the text joins up again.
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + base64(std::string_view(line).substr(i, end - i)) + "?=";
    i = end;
  }
  return out;
}

// attachmentBytes goes with message.attachments by index; where one list is longer, its surplus is
// left out.
std::string mimeMessage(const MailMessage& message, const std::vector<std::string>& attachmentBytes,
                        std::int64_t date, const std::string& boundary) {
  std::string to;
  for (const std::string& address : message.to) {
    const std::string clean = headerToken(address);
    // Cleaning can leave nothing, and such an address gets no comma either.
    if (clean.empty()) continue;
    to += (to.empty() ? "" : ", ") + clean;
  }
  std::string out;
  out += "To: " + to + "\r\n";
  out += "Subject: " + encodeHeaderText(message.subject) + "\r\n";
  out += "Date: " + rfc2822Date(date) + "\r\n";
  out += "MIME-Version: 1.0\r\n";
  // Mail programs open such a file as a draft, ready to send.
  out += "X-Unsent: 1\r\n";
  // Delimiter lines start with two hyphens, which cannot turn up in the parts' bodies because
  // base64 has no hyphen.
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
  out += "\r\n";
  out += "--" + boundary + "\r\n";
  out += "Content-Type: text/html; charset=UTF-8\r\n";
  out += "Content-Transfer-Encoding: base64\r\n\r\n";
  out += base64(message.htmlBody, 76) + "\r\n";
  for (std::size_t i = 0; i < message.attachments.size() && i < attachmentBytes.size(); ++i) {
    const MailAttachment& a = message.attachments[i];
    const std::string name = headerToken(a.name.empty() ? a.file : a.name);
    out += "--" + boundary + "\r\n";
    out += "Content-Type: " + mimeType(a.mimeType) + "; name=\"" + name + "\"\r\n";
    out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += base64(attachmentBytes[i], 76) + "\r\n";
  }
  out += "--" + boundary + "--\r\n";
  return out;
}

Handle<Group> openComposeView(Stage& stage, const std::string& name, const std::string& heading,
                              const std::vector<std::pair<std::string, std::string>>& fields,
                              const std::string& text, const std::string& sendLabel,
                              std::function<void()> onSend, std::function<void()> onCancel) {
  // onCancel is passed on twice, here and to the Cancel button, so it is not moved; onSend has one
  // user and is.
  Handle<Group> view = openModal(stage, name, 0.5f, onCancel);
  const float cw = stage.contentWidth(), ch = stage.contentHeight();
  const float w = std::min(cw * 0.9f, 620.0f), pad = 22;
  const float left = cw / 2 - w / 2 + pad;
  TextStyle label{"", 20, 0, TextStyle::Align::left};
  TextStyle body{"", 22, w - 2 * pad, TextStyle::Align::left};

  // Made first because the panel's height depends on the height of the wrapped text; its place is
  // set at the end.
  auto bodyText = view->newText(text, 0, 0, body);
  bodyText->name = name + "Body";
  const float barH = 64, fieldH = 40;
  // With three fields this is 64 + 120 + 44 + 22, or 250 plus the text's height. The text starts
  // 22 below the fields and has 44 left under it.
  const float h = barH + fieldH * static_cast<float>(fields.size()) + 2 * pad + bodyText->height + pad;
  const float top = ch / 2 - h / 2;
  auto panel = addPanel(*view, stage, w, h);
  panel->setFillColor(1, 1, 1);
  auto bar = view->newRect(cw / 2, top + barH / 2, w, barH);
  bar->setFillColor(0.93f, 0.93f, 0.95f);
  auto title = view->newText(heading, cw / 2, top + barH / 2, {"", 24, 0, TextStyle::Align::center});
  title->setFillColor(0.1f, 0.1f, 0.15f);
  const float buttonW = 112, buttonH = 44;
  addModalButton(*view, stage,
                 {.name = name + "Cancel",
                  .label = "Cancel",
                  .x = left + buttonW / 2 - pad / 2,
                  .y = top + barH / 2,
                  .w = buttonW,
                  .h = buttonH,
                  .textSize = 20,
                  .fill = {0.55f, 0.56f, 0.6f}},
                 onCancel);
  addModalButton(*view, stage,
                 {.name = name + "Send",
                  .label = sendLabel,
                  .x = cw / 2 + w / 2 - pad / 2 - buttonW / 2,
                  .y = top + barH / 2,
                  .w = buttonW,
                  .h = buttonH,
                  .textSize = 20},
                 std::move(onSend));
  float y = top + barH;
  for (const auto& [key, value] : fields) {
    auto k = view->newText(key, left, y + fieldH / 2, label);
    k->anchorX = 0;
    k->setFillColor(0.5f, 0.5f, 0.55f);
    auto v = view->newText(value, left + 110, y + fieldH / 2, label);
    v->anchorX = 0;
    v->setFillColor(0.1f, 0.1f, 0.15f);
    auto rule = view->newRect(cw / 2, y + fieldH, w - 2 * pad, 1);
    rule->setFillColor(0.85f, 0.85f, 0.88f);
    y += fieldH;
  }
  // Drawn last so it lies above the panel; put where the fields end.
  bodyText->toFront();
  bodyText->anchorX = 0;
  bodyText->anchorY = 0;
  bodyText->x = left;
  bodyText->y = y + pad;
  bodyText->setFillColor(0.1f, 0.1f, 0.15f);
  return view;
}

bool MailComposer::canSendMail(const MailMessage& message) const {
  if (mode_ == MailMode::CannotSend || !outbox_.writable()) return false;
  // A mail without attachments passes. A file can still vanish before Send, which send() then
  // reports as Failed.
  return std::all_of(message.attachments.begin(), message.attachments.end(), [&](const MailAttachment& a) {
    return outbox_.files().exists(FileRoot::Documents, a.file);
  });
}

bool MailComposer::compose(MailMessage message, std::function<void(MailResult)> onResult) {
  // When this returns false, onResult is not called.
  if (view_.alive() || !canSendMail(message)) return false;
  // Shared because finish is copied into both callbacks, and they have to use the same onResult.
  auto done = std::make_shared<std::function<void(MailResult)>>(std::move(onResult));
  auto msg = std::make_shared<MailMessage>(std::move(message));
  auto finish = [this, done](MailResult result) {
    // Does nothing once the view is gone, so a late Cancel after Send reports no second result.
    if (!view_.alive()) return;
    view_->removeSelf();
    // Cleared before the callback runs, so onResult may itself call compose() for another mail.
    view_ = {};
    if (*done) (*done)(result);
  };
  std::string attached;
  for (const MailAttachment& a : msg->attachments)
    attached += (attached.empty() ? "" : ", ") + (a.name.empty() ? a.file : a.name);
  std::string to;
  for (const std::string& address : msg->to) to += (to.empty() ? "" : ", ") + address;
  view_ = openComposeView(
      stage_, "mailComposer", "New Message",
      {{"To:", to}, {"Subject:", oneLine(msg->subject)}, {"Attached:", attached}},
      plainFromHtml(msg->htmlBody), "Send", [this, msg, finish] { finish(send(*msg)); },
      [finish] { finish(MailResult::Cancelled); });
  return true;
}

MailResult MailComposer::send(const MailMessage& message) {
  // Unlike CannotSend, which keeps the view from opening, this mode fails only once Send is
  // pressed.
  if (mode_ == MailMode::Fail) return MailResult::Failed;
  std::vector<std::string> bytes;
  // The attachments are read before anything is written, so an unreadable one leaves no partial
  // mail.
  for (const MailAttachment& a : message.attachments) {
    FileResult file = outbox_.files().read(FileRoot::Documents, a.file);
    if (!file.ok()) return MailResult::Failed;
    bytes.push_back(std::move(file.text));
  }
  const std::string stem = outbox_.nextStem("mail");
  const std::string boundary = "zembrio-part-" + std::to_string(outbox_.secondsNow());
  const std::string name = stem + ".eml";
  if (!outbox_.write(name, mimeMessage(message, bytes, outbox_.secondsNow(), boundary)).ok()) {
    return MailResult::Failed;
  }
  // Set only after a successful write; a failure leaves the name of the mail before.
  lastWritten_ = name;
  return MailResult::Sent;
}

}  // namespace zembrio::engine
