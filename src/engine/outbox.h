// Where the desktop's stand-ins for the mail composer and the share sheet put what the player
// sends: a folder "outbox" in the documents folder. File names come from the time and a
// counter only, never from any text of the message, so no text can name a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/files.h"
#include "engine/settings.h"

namespace zembrio::engine {

class Outbox {
 public:
  static constexpr const char* kFolder = "outbox";

  Outbox(const Files& files, Calendar calendar) : files_(files), calendar_(std::move(calendar)) {}

  // Makes the folder when it is missing; true when files can be written there.
  bool writable() const;
  // A name not yet taken, "outbox/<prefix>-YYYYMMDD-HHMMSS-NNN" without extension; the same
  // stem serves every file of one message.
  std::string nextStem(std::string_view prefix);
  FileResult write(const std::string& name, std::string_view data) const {
    return files_.writeAtomic(name, data);
  }
  const Files& files() const { return files_; }
  std::int64_t secondsNow() const;

 private:
  const Files& files_;
  Calendar calendar_;
  int counter_ = 0;
};

// RFC 4648 base64, in lines of `lineLength` characters joined by CRLF (0: one line).
std::string base64(std::string_view bytes, std::size_t lineLength = 0);

}  // namespace zembrio::engine
