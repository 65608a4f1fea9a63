// A local stand-in for the platform's mail composer: a modal view with the message and Send /
// Cancel; Send writes the message as one MIME file (.eml) into the outbox (outbox.h), which a
// desktop mail program can open. The subject is RFC 2047 encoded and stripped of line breaks;
// the HTML body goes out as given (its author escapes what it puts in); attachments go in
// base64. The result reaches the caller's callback: sent, cancelled or failed.
//
//   MailComposer mail(stage, outbox, MailMode::Ok);
//   MailMessage m{.subject = "Greetings", .htmlBody = "<b>Hi</b>",
//                 .attachments = {{"photo.png", "image/png", "photo.png"}}};
//   if (!mail.canSendMail(m)) showAlert(...);
//   else mail.compose(m, [](MailResult r) { ... });
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/outbox.h"
#include "engine/settings.h"
#include "engine/stage.h"

namespace zembrio::engine {

struct MailAttachment {
  std::string file;      // in the documents folder
  std::string mimeType;  // "image/png"
  std::string name;      // what the receiver sees
};

struct MailMessage {
  std::vector<std::string> to{};
  std::string subject{};
  std::string htmlBody{};
  std::vector<MailAttachment> attachments{};
};

enum class MailResult { Sent, Cancelled, Failed };
// "sent", "cancelled", "failed".
const char* mailResultName(MailResult result);

// The message as a MIME text with CRLF line ends; `date` in seconds since the epoch.
std::string mimeMessage(const MailMessage& message, const std::vector<std::string>& attachmentBytes,
                        std::int64_t date, const std::string& boundary);
// An RFC 2047 encoded-word header value ("=?UTF-8?B?...?="), folded; line breaks become spaces.
std::string encodeHeaderText(std::string_view text);

// The frame the mail composer and the share sheet share: a heading, labelled lines, the text,
// and two buttons (named `name` + "Send" and `name` + "Cancel"). The back key cancels.
Handle<Group> openComposeView(Stage& stage, const std::string& name, const std::string& heading,
                              const std::vector<std::pair<std::string, std::string>>& fields,
                              const std::string& text, const std::string& sendLabel,
                              std::function<void()> onSend, std::function<void()> onCancel);

class MailComposer {
 public:
  MailComposer(Stage& stage, Outbox& outbox, MailMode mode) : stage_(stage), outbox_(outbox), mode_(mode) {}
  MailComposer(const MailComposer&) = delete;
  MailComposer& operator=(const MailComposer&) = delete;

  MailMode mode() const { return mode_; }
  void setMode(MailMode mode) { mode_ = mode; }

  // The outbox can be written and every attachment exists (and the mode allows it).
  bool canSendMail(const MailMessage& message) const;
  // False, with nothing shown, when it cannot send; otherwise the view, and `onResult` later.
  bool compose(MailMessage message, std::function<void(MailResult)> onResult);
  bool showing() const { return view_.alive(); }
  // The last file Send wrote ("outbox/mail-...eml"), for tests.
  const std::string& lastWritten() const { return lastWritten_; }

 private:
  MailResult send(const MailMessage& message);

  Stage& stage_;
  Outbox& outbox_;
  MailMode mode_;
  Handle<Group> view_;
  std::string lastWritten_;
};

}  // namespace zembrio::engine
