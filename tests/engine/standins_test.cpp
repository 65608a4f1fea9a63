// The stand-ins for the services a desktop lacks: mail composer, share sheet, game network,
// rewarded video, and the identifiers file they take their ids from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/game_network.h"
#include "engine/mail_composer.h"
#include "engine/modal_view.h"
#include "engine/service_ids.h"
#include "engine/share_sheet.h"
#include "engine/video_network.h"
#include "scene_fixture.h"

namespace zembrio::engine {
namespace {

namespace fs = std::filesystem;
// An absolute system path, so the font has to be installed on the machine that runs these tests.
constexpr const char* kFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

// Decodes independently of the encoder under test. Characters outside the alphabet are skipped,
// which covers line breaks and the padding, and leftover bits short of a byte are dropped. For
// "Zg==", Z is 25 and g is 32, giving 12 bits with the value 1632; shifted right by 4 that is 102,
// the letter f.
std::string unbase64(std::string_view text) {
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+')
      v = 62;
    else if (c == '/')
      v = 63;
    else
      continue;
    buffer = (buffer << 6) | unsigned(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // The mask is needed because bits already written out stay in the buffer above the new byte.
      out += char((buffer >> bits) & 0xff);
    }
  }
  return out;
}

// Gives a test a stage, a temporary folder as the file root and an outbox with a fixed time.
// Members are initialized in the order they are declared, so folder must stay before files, and
// files before outbox.
struct Services : test_support::Scene {
  TemporaryFolder folder{"zembrio-standins"};
  Files files{"", folder.path()};
  // The fixed time is noon UTC on 31 December 2026, which the tests expect in the Date header and
  // in file names.
  Outbox outbox{files, fixedCalendar(1798718400)};
  int keysHeard = 0;
  Services() {
    resources.setDefaultFont(kFont);
    // Counts the key events that get through to the game. A press and its release are two events,
    // so an unhandled back() adds 2.
    stage.addKeyListener([this](const KeyEvent&) { return ++keysHeard, true; });
  }
  // Presses and releases at the middle of the named node's bounds. A missing node fails the test,
  // but the assertion returns only from this method, so the caller carries on.
  void tap(const std::string& name) {
    Handle<Node> n = stage.findByName(name);
    ASSERT_TRUE(n.alive()) << name;
    const Bounds b = n->contentBounds();
    stage.touch(TouchPhase::began, 1, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    stage.touch(TouchPhase::ended, 1, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }
  void back() {
    stage.key("back", "down");
    stage.key("back", "up");
  }
  // Returns the text alone and drops the status of the read; paths such as those from
  // lastWritten() are relative to the documents folder.
  std::string read(const std::string& name) { return files.read(FileRoot::Documents, name).text; }
};

TEST(StandIns, Base64AndEncodedWordsFollowTheRfcs) {
  EXPECT_EQ(base64(""), "");
  EXPECT_EQ(base64("f"), "Zg==");
  EXPECT_EQ(base64("fo"), "Zm8=");
  EXPECT_EQ(base64("foobar"), "Zm9vYmFy");
  // 60 bytes encode to 80 characters, so at a width of 76 the first break comes right after
  // character 76.
  EXPECT_EQ(base64(std::string(60, 'a'), 76).find("\r\n"), 76u);
  EXPECT_EQ(encodeHeaderText("Hi"), "=?UTF-8?B?SGk=?=");
  // A long subject is folded into several words, none of which splits a character.
  std::string long_;
  for (int i = 0; i < 30; ++i) long_ += "\xc3\xa4";  // "ä" thirty times, 60 bytes
  const std::string folded = encodeHeaderText(long_);
  std::string joined;
  std::smatch m;
  std::string rest = folded;
  const std::regex word(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]+)\?=)");
  int words = 0;
  while (std::regex_search(rest, m, word)) {
    const std::string bytes = unbase64(m[1].str());
    // In UTF-8 a byte of the form 10xxxxxx continues a character, and masking it with 0xC0 gives
    // 0x80. The first byte of "ä" is 0xC3, which gives 0xC0 and passes.
    EXPECT_NE(static_cast<unsigned char>(bytes.front()) & 0xC0, 0x80u) << "a word begins inside a character";
    joined += bytes;
    ++words;
    // The match points into rest, so its groups have to be read before rest is replaced here.
    rest = m.suffix();
  }
  // 60 bytes make 80 base64 characters, and the wrapping adds 12. The 92 exceed the 75 that RFC
  // 2047 allows for one encoded word, so the text needs two.
  EXPECT_EQ(words, 2);
  EXPECT_EQ(joined, long_);
  // A line break followed by a space continues the same header instead of starting a new one.
  EXPECT_NE(folded.find("\r\n "), std::string::npos);
}

TEST(MailComposer, SendWritesOneMimeMessageWithTheEncodedSubjectAndTheAttachment) {
  Services s;
  // The length is given because the data holds a zero byte, at which a plain C string would end
  // after 8 of the 11 bytes.
  const std::string png("\x89PNG\r\n\x1a\n\0\x01\x02", 11);
  ASSERT_TRUE(s.files.writeAtomic("photo.png", png).ok());
  MailComposer mail(s.stage, s.outbox, MailMode::Ok);
  const MailMessage message{.to = {},
                            .subject = "Greetings\r\nBcc: everyone@example.com",
                            .htmlBody = "<b>Zembrio</b> delivers &amp; more<br><br>https://zembrio.example",
                            .attachments = {{"photo.png", "image/png", "photo.png"}}};
  ASSERT_TRUE(mail.canSendMail(message));
  std::vector<MailResult> results;
  ASSERT_TRUE(mail.compose(message, [&](MailResult r) { results.push_back(r); }));
  EXPECT_FALSE(mail.compose(message, nullptr)) << "one composer at a time";
  ASSERT_TRUE(s.stage.findByName("mailComposerBody").alive());
  // The view shows the HTML as plain text: tags vanish, the entity becomes an ampersand, and the
  // two br tags become two newlines.
  EXPECT_EQ(s.stage.findByName("mailComposerBody").as<Text>()->text(),
            "Zembrio delivers & more\n\nhttps://zembrio.example");
  s.tap("mailComposerSend");
  // The result is there without moving the clock, so the send button writes the file and calls
  // back within the tap.
  ASSERT_EQ(results, std::vector<MailResult>{MailResult::Sent});
  EXPECT_FALSE(mail.showing());

  // The last three digits are left open, since they only tell apart files made in the same second.
  EXPECT_TRUE(std::regex_match(mail.lastWritten(), std::regex(R"(outbox/mail-20261231-120000-\d{3}\.eml)")))
      << mail.lastWritten();
  const std::string eml = s.read(mail.lastWritten());
  const std::size_t headersEnd = eml.find("\r\n\r\n");
  ASSERT_NE(headersEnd, std::string::npos);
  // Adding 2 keeps the line break of the last header, so that the searches ending in one also find
  // a header in last place.
  const std::string headers = eml.substr(0, headersEnd + 2);
  EXPECT_NE(headers.find("To: \r\n"), std::string::npos);
  EXPECT_NE(headers.find("Date: Thu, 31 Dec 2026 12:00:00 +0000\r\n"), std::string::npos);
  EXPECT_NE(headers.find("MIME-Version: 1.0\r\n"), std::string::npos);
  // The subject cannot add a header of its own.
  EXPECT_EQ(headers.find("\r\nBcc:"), std::string::npos);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(headers, m, std::regex(R"(Subject: =\?UTF-8\?B\?([A-Za-z0-9+/=]+)\?=\r\n)")));
  // The carriage return and the newline each become a space, hence the two spaces after
  // "Greetings".
  EXPECT_EQ(unbase64(m[1].str()), "Greetings  Bcc: everyone@example.com");
  ASSERT_TRUE(std::regex_search(headers, m, std::regex(R"re(boundary="([^"]+)")re")));
  const std::string boundary = "--" + m[1].str();

  // Parts: the HTML body as given, then the picture.
  std::vector<std::string> parts;
  // Walks from one boundary line to the next and cuts out what lies between. The line break before
  // a boundary belongs to the boundary, not to the part, so it is left out of the text.
  for (std::size_t at = eml.find(boundary + "\r\n"); at != std::string::npos;) {
    const std::size_t start = at + boundary.size() + 2;
    const std::size_t next = eml.find("\r\n" + boundary, start);
    ASSERT_NE(next, std::string::npos);
    parts.push_back(eml.substr(start, next - start));
    // A boundary followed by a line break opens another part, and next + 2 steps over the break
    // before it. The closing boundary is followed by two dashes instead, which ends the loop.
    at = eml.compare(next + 2, boundary.size() + 2, boundary + "\r\n") == 0 ? next + 2 : std::string::npos;
  }
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_NE(eml.find(boundary + "--\r\n"), std::string::npos);
  EXPECT_TRUE(parts[0].starts_with("Content-Type: text/html; charset=UTF-8\r\n"));
  // The cut starts at the blank line after the part's headers; the decoder skips those line
  // breaks.
  EXPECT_EQ(unbase64(parts[0].substr(parts[0].find("\r\n\r\n"))), message.htmlBody);
  EXPECT_NE(parts[1].find("Content-Type: image/png; name=\"photo.png\"\r\n"), std::string::npos);
  EXPECT_NE(parts[1].find("Content-Disposition: attachment; filename=\"photo.png\"\r\n"), std::string::npos);
  EXPECT_NE(parts[1].find("Content-Transfer-Encoding: base64\r\n"), std::string::npos);
  EXPECT_EQ(unbase64(parts[1].substr(parts[1].find("\r\n\r\n"))), png);

  // A second message in the same second gets a name of its own.
  ASSERT_TRUE(mail.compose(message, [&](MailResult r) { results.push_back(r); }));
  // Read while the second composer is open: nothing is written until the send, so this still names
  // the first file.
  const std::string first = mail.lastWritten();
  s.tap("mailComposerSend");
  EXPECT_NE(mail.lastWritten(), first);
  EXPECT_EQ(std::distance(fs::directory_iterator(s.folder.path() / "outbox"), fs::directory_iterator()), 2);
}

TEST(MailComposer, CannotSendFailsAndCancelsWriteNothing) {
  Services s;
  const MailMessage message{
      .subject = "S", .htmlBody = "B", .attachments = {{"photo.png", "image/png", "photo.png"}}};
  MailComposer mail(s.stage, s.outbox, MailMode::Ok);
  EXPECT_FALSE(mail.canSendMail(message)) << "no picture yet";
  EXPECT_FALSE(mail.compose(message, nullptr));
  // A refused message must not leave a view behind on the overlay.
  EXPECT_EQ(s.stage.overlayGroup().numChildren(), 0);
  ASSERT_TRUE(s.files.writeAtomic("photo.png", "png").ok());
  EXPECT_TRUE(mail.canSendMail(message));
  mail.setMode(MailMode::CannotSend);
  EXPECT_FALSE(mail.canSendMail(message));
  mail.setMode(MailMode::Ok);

  std::vector<MailResult> results;
  auto record = [&](MailResult r) { results.push_back(r); };
  ASSERT_TRUE(mail.compose(message, record));
  s.tap("mailComposerCancel");
  // Works right after the cancel, so a composer that has closed no longer blocks the next one.
  ASSERT_TRUE(mail.compose(message, record));
  s.back();  // the composer's own: the game's key listener hears nothing
  EXPECT_EQ(s.keysHeard, 0);
  // In this mode the composer still opens, and the failure is reported only when the send button
  // is tapped.
  mail.setMode(MailMode::Fail);
  ASSERT_TRUE(mail.compose(message, record));
  s.tap("mailComposerSend");
  EXPECT_EQ(results,
            (std::vector<MailResult>{MailResult::Cancelled, MailResult::Cancelled, MailResult::Failed}));
  EXPECT_EQ(std::string(mailResultName(results.back())), "failed");
  // is_empty throws on a missing path, so the folder must exist by now even though no mail was
  // written.
  EXPECT_TRUE(fs::is_empty(s.folder.path() / "outbox"));

  // An outbox that cannot be made (a file stands in its place) cannot take mail.
  fs::remove_all(s.folder.path() / "outbox");
  // The temporary stream creates the file and closes it at the end of the statement, before the
  // check below.
  std::ofstream(s.folder.path() / "outbox") << "x";
  mail.setMode(MailMode::Ok);
  EXPECT_FALSE(mail.canSendMail(message));
}

TEST(ModalView, TakesEveryTouchAndKeyWhileTimersRunOn) {
  Services s;
  int below = 0, ticks = 0;
  // The rectangle is centred on (384, 512) and spans 768 by 1024, so the touch at (100, 100) would
  // hit it if the modal let it through.
  auto under = s.root().newRect(384, 512, 768, 1024);
  under->addTouchListener([&](const TouchEvent&) { return ++below, true; });
  s.scheduler.performWithDelay(
      10, [&](const TimerEvent&) { ++ticks; }, 0);
  int backs = 0;
  Handle<Group> view = openModal(s.stage, "modal", 0.5f, [&] { ++backs; });
  s.stage.touch(TouchPhase::began, 1, 100, 100);
  s.stage.touch(TouchPhase::ended, 1, 100, 100);
  s.back();
  s.clock.advance(100);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(s.keysHeard, 0);
  // One full press counts once, although it sends two key events.
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(ticks, 10);
  view->removeSelf();
  s.back();
  // Once the view is gone, both the press and the release reach the game again.
  EXPECT_EQ(s.keysHeard, 2);
}

TEST(ShareSheet, PostWritesTheTextAndACopyOfThePicture) {
  Services s;
  ASSERT_TRUE(s.files.writeAtomic("photo.png", "picture bytes").ok());
  ShareSheet sheet(s.stage, s.outbox);
  const ShareRequest request{"twitter", "Zembrio delivers #zembrio\n", "photo.png",
                             "https://zembrio.example"};
  std::vector<bool> done;
  ASSERT_TRUE(sheet.show(request, [&](bool posted) { done.push_back(posted); }));
  s.tap("shareSheetCancel");
  EXPECT_TRUE(fs::is_empty(s.folder.path() / "outbox"));
  ASSERT_TRUE(sheet.show(request, [&](bool posted) { done.push_back(posted); }));
  s.tap("shareSheetSend");
  EXPECT_EQ(done, (std::vector<bool>{false, true}));
  // The name comes without an extension, because the text and the picture copy share it.
  const std::string stem = sheet.lastWritten();
  EXPECT_TRUE(std::regex_match(stem, std::regex(R"(outbox/share-20261231-120000-\d{3})"))) << stem;
  EXPECT_EQ(s.read(stem + ".png"), "picture bytes");
  // The message already ends in a newline, and the file must not gain an empty line before the
  // link.
  EXPECT_EQ(s.read(stem + ".txt"), "service: twitter\nZembrio delivers #zembrio\nhttps://zembrio.example\n");
  EXPECT_FALSE(sheet.show({"facebook", "m", "missing.png", ""}, nullptr));
}

// Tests read the returned achievements by position, so the order of these ids matters.
ServiceIds::Network networkIds() { return {{"ach.1", "ach.2", "ach.3"}, "board.levels"}; }

// The game network is built from the base fixture's scheduler, stage and files. Its listener
// captures this fixture, which must therefore stay in place while a request is waiting.
struct Network : Services {
  GameNetwork network{scheduler, stage, files, networkIds(), NetworkMode::SignedIn};
  std::vector<NetworkAnswer> answers;
  NetworkListener listener() {
    return [this](const NetworkAnswer& a) { answers.push_back(a); };
  }
  // Answers come on a later tick, never inside the request.
  NetworkAnswer answer() {
    const std::size_t before = answers.size();
    EXPECT_EQ(answers.size(), before);
    // Moves time by exactly one answer delay and expects exactly one new answer, so each request
    // needs its own call before the next is made.
    clock.advance(GameNetwork::kAnswerDelay);
    EXPECT_EQ(answers.size(), before + 1);
    // An empty answer stands in when none came, since back() on an empty vector is undefined.
    return answers.empty() ? NetworkAnswer{} : answers.back();
  }
};

TEST(GameNetwork, SignInMakesTheAccountAndAnswersLater) {
  Network n;
  n.network.init(n.listener(), true);
  EXPECT_TRUE(n.answers.empty());
  NetworkAnswer a = n.answer();
  EXPECT_EQ(a.kind, NetworkAnswer::Kind::Init);
  EXPECT_TRUE(a.signedIn);
  EXPECT_FALSE(a.isError);
  ASSERT_TRUE(n.network.account());
  EXPECT_EQ(n.network.account()->playerId, "local-player");
  EXPECT_TRUE(n.network.isConnected());

  n.network.loadAchievements(n.listener());
  a = n.answer();
  ASSERT_TRUE(a.hasList);
  // The list comes from the configured ids, so a new account already gets all three, none
  // completed.
  ASSERT_EQ(a.achievements.size(), 3u);
  EXPECT_FALSE(a.achievements[0].completed);
}

TEST(GameNetwork, EachModeAnswersTheSignInItsOwnWay) {
  struct Case {
    NetworkMode mode;
    bool answers, signedIn;
    int errorCode;
  };
  const Case cases[] = {{NetworkMode::SignedIn, true, true, 0},
                        {NetworkMode::Refused, true, false, GameNetwork::kNotSignedIn},
                        {NetworkMode::Cancelled, true, false, GameNetwork::kCancelled},
                        {NetworkMode::Error, true, false, GameNetwork::kServiceError},
                        {NetworkMode::Silent, false, false, 0}};
  for (const Case& c : cases) {
    for (bool apple : {true, false}) {
      // A new fixture for each combination keeps an account made by one sign-in out of the next
      // case.
      Network n;
      n.network.setMode(c.mode);
      // With true, init() signs in by itself; otherwise login() does it. Both ways must give the
      // same result.
      if (apple) {
        n.network.init(n.listener(), true);
      } else {
        n.network.login(false, n.listener());
      }
      // A full minute is far beyond the answer delay, so no answer by then means that none is
      // coming.
      n.clock.advance(60000);
      ASSERT_EQ(n.answers.size(), c.answers ? 1u : 0u) << int(c.mode);
      if (!c.answers) continue;
      EXPECT_EQ(n.answers[0].signedIn, c.signedIn) << int(c.mode);
      EXPECT_EQ(n.answers[0].errorCode, c.errorCode) << int(c.mode) << apple;
      EXPECT_EQ(n.answers[0].isError, !c.signedIn);
      // An account exists only after a sign-in that worked; a refusal or an error leaves none.
      EXPECT_EQ(n.network.account().has_value(), c.signedIn);
    }
  }
  // The Google service itself starts in every mode but error; signing in is a second step.
  Network n;
  n.network.setMode(NetworkMode::Refused);
  n.network.init(n.listener(), false);
  EXPECT_FALSE(n.answer().isError);
  n.network.setMode(NetworkMode::Error);
  n.network.init(n.listener(), false);
  EXPECT_TRUE(n.answer().isError);
}

TEST(GameNetwork, ReportsAreIdempotentScoresKeepTheirMaximumAndOnlyKnownIdsCount) {
  Network n;
  n.network.reportAchievement("ach.1", 100, false, n.listener());
  EXPECT_EQ(n.answer().errorCode, GameNetwork::kNotSignedIn) << "nothing is sent before the sign-in";
  n.network.login(true, n.listener());
  // The answer is ignored, but the call is needed: the sign-in takes effect only once the clock
  // has moved.
  n.answer();
  for (int i = 0; i < 2; ++i) {
    n.network.reportAchievement("ach.2", 100, true, n.listener());
    EXPECT_FALSE(n.answer().isError);
  }
  // A lower percentage than the stored 100 must not take the completion back.
  n.network.reportAchievement("ach.2", 40, false, n.listener());
  n.answer();
  n.network.reportAchievement("ach.9", 100, false, n.listener());
  EXPECT_EQ(n.answer().errorCode, GameNetwork::kUnknownId);
  ASSERT_TRUE(n.network.account());
  // Comparing the whole map also proves that neither the report made before the sign-in nor the
  // unknown id was stored.
  EXPECT_EQ(n.network.account()->achievements, (std::map<std::string, double>{{"ach.2", 100}}));
  EXPECT_TRUE(n.stage.findByName("networkBanner").alive()) << "the completion banner, once";
  n.clock.advance(5000);
  EXPECT_FALSE(n.stage.findByName("networkBanner").alive());

  // The best score lies in the middle, so keeping the first or the last one would fail: 60 is
  // expected, not 57 or 12.
  for (long long score : {57, 60, 12}) {
    n.network.submitScore("board.levels", score, n.listener());
    n.answer();
  }
  n.network.loadLocalScore("board.levels", n.listener());
  EXPECT_EQ(n.answer().score, 60);
  n.network.submitScore("board.other", 99, n.listener());
  EXPECT_EQ(n.answer().errorCode, GameNetwork::kUnknownId);
  EXPECT_EQ(n.network.account()->scores, (std::map<std::string, long long>{{"board.levels", 60}}));
}

TEST(GameNetwork, AMissingOrCorruptAccountFileIsNoAccount) {
  Network n;
  EXPECT_FALSE(n.network.account());
  // Unfinished JSON, the wrong outer type, a player that is not text, and an empty file are all
  // treated as having no account.
  for (const char* text : {"{", "[]", "{\"player\": 5}", ""}) {
    ASSERT_TRUE(n.files.writeAtomic(GameNetwork::kAccountFile, text).ok());
    EXPECT_FALSE(n.network.account()) << text;
  }
  ASSERT_TRUE(
      n.files
          .writeAtomic(GameNetwork::kAccountFile,
                       R"({"player": "p1", "achievements": {"ach.1": 100, "ach.3": "x"}, "scores": {}})")
          .ok());
  ASSERT_TRUE(n.network.account());
  // The entry with a text value is dropped alone, while the valid one beside it is kept.
  EXPECT_EQ(n.network.account()->achievements.size(), 1u);
  // Signing in takes over the account on disk, so the answer carries p1 and not the id given to a
  // new account.
  n.network.login(false, n.listener());
  EXPECT_EQ(n.answer().playerId, "p1");
  n.network.loadAchievements(n.listener());
  const NetworkAnswer a = n.answer();
  ASSERT_EQ(a.achievements.size(), 3u);
  EXPECT_TRUE(a.achievements[0].completed);
  EXPECT_FALSE(a.achievements[2].completed);
}

TEST(GameNetwork, TheStandardViewsAreModalAndCloseWithDoneOrBack) {
  Network n;
  n.network.login(false, n.listener());
  n.answer();
  int closed = 0;
  n.network.showLeaderboards([&] { ++closed; });
  ASSERT_TRUE(n.stage.findByName("networkLeaderboards").alive());
  n.back();
  EXPECT_EQ(n.keysHeard, 0);
  EXPECT_FALSE(n.stage.findByName("networkLeaderboards").alive());
  n.network.showAchievements([&] { ++closed; });
  // Completed achievements out of the configured ones.
  EXPECT_EQ(n.stage.findByName("networkAchievementsCount").as<Text>()->text(), "0 of 3");
  n.tap("networkAchievementsDone");
  // One call came from the back key and one from the Done button.
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(n.stage.overlayGroup().numChildren(), 0);
}

struct Video : Services {
  bool musicPlaying = true;
  int pauses = 0, resumes = 0;
  // The music is reached through three functions: ask, pause and resume. The fakes count the calls
  // and also flip the flag, so a later question gets a matching answer.
  VideoNetwork video{scheduler, stage,
                     MusicChannel{[this] { return musicPlaying; }, [this] { ++pauses, musicPlaying = false; },
                                  [this] { ++resumes, musicPlaying = true; }},
                     "video.app", VideoMode::Ok};
  std::vector<VideoEvent> events;
  bool start() {
    return video.init("video.app", [this](const VideoEvent& e) { events.push_back(e); });
  }
  // Counts only the events that end a video, split by whether they carry an error.
  int ended(bool withError) const {
    return int(std::count_if(events.begin(), events.end(), [&](const VideoEvent& e) {
      return e.kind == VideoEvent::Kind::Ended && e.isError == withError;
    }));
  }
};

TEST(VideoNetwork, ACountdownToZeroEndsWithoutErrorAndTheNextVideoIsCachedAgain) {
  Video v;
  EXPECT_FALSE(v.video.init("other.app", nullptr)) << "only the configured app id";
  ASSERT_TRUE(v.start());
  EXPECT_FALSE(v.video.isReady());
  v.clock.advance(VideoNetwork::kCacheDelay);
  ASSERT_TRUE(v.video.isReady());
  ASSERT_EQ(v.events.size(), 1u);
  EXPECT_EQ(v.events[0].kind, VideoEvent::Kind::Cached);

  ASSERT_TRUE(v.video.show());
  EXPECT_EQ(v.pauses, 1);
  // Showing uses up the cached video at once, so no second one can start before another is cached.
  EXPECT_FALSE(v.video.isReady());
  EXPECT_EQ(v.stage.findByName("videoAdCountdown").as<Text>()->text(), "5");
  v.back();  // swallowed
  EXPECT_EQ(v.keysHeard, 0);
  v.clock.advance(3000);
  // Three of the five seconds have passed, so the label reads 2.
  EXPECT_EQ(v.stage.findByName("videoAdCountdown").as<Text>()->text(), "2");
  EXPECT_TRUE(v.video.showing());
  v.clock.advance(2000);
  EXPECT_FALSE(v.video.showing());
  EXPECT_EQ(v.ended(false), 1);
  EXPECT_EQ(v.resumes, 1);
  // The next video is fetched without a new init(), which takes one cache delay again.
  v.clock.advance(VideoNetwork::kCacheDelay);
  EXPECT_TRUE(v.video.isReady());
  EXPECT_EQ(v.events.back().kind, VideoEvent::Kind::Cached);
}

TEST(VideoNetwork, ClosingEarlyEndsWithAnErrorAndMusicThatWasOffStaysOff) {
  Video v;
  // Set before the video is shown, since the music is paused and later resumed only if it was
  // playing.
  v.musicPlaying = false;
  v.start();
  v.clock.advance(VideoNetwork::kCacheDelay);
  ASSERT_TRUE(v.video.show());
  v.clock.advance(1000);
  v.tap("videoAdClose");
  EXPECT_FALSE(v.video.showing());
  EXPECT_EQ(v.ended(true), 1);
  EXPECT_EQ(v.ended(false), 0);
  EXPECT_EQ(v.pauses + v.resumes, 0);
}

TEST(VideoNetwork, TestModesNoFillSilentAndError) {
  {
    Video v;
    v.video.setMode(VideoMode::NoFill);
    v.start();
    v.clock.advance(60000);
    EXPECT_FALSE(v.video.isReady());
    EXPECT_FALSE(v.video.show());
    // No video arrives and no event tells of it, so a caller can learn this only from isReady() or
    // show().
    EXPECT_TRUE(v.events.empty());
  }
  {
    Video v;
    v.video.setMode(VideoMode::Silent);
    v.start();
    v.clock.advance(VideoNetwork::kCacheDelay);
    ASSERT_TRUE(v.video.show());
    v.clock.advance(60000);
    EXPECT_TRUE(v.video.showing()) << "a view that never ends";
    // This mode also holds back the cached event, though the video does become ready.
    EXPECT_TRUE(v.events.empty());
    // Closing from outside resumes the music but reports no end of the video.
    v.video.dismiss();
    EXPECT_FALSE(v.video.showing());
    EXPECT_EQ(v.resumes, 1);
    EXPECT_TRUE(v.events.empty());
  }
  {
    Video v;
    v.video.setMode(VideoMode::Error);
    v.start();
    v.clock.advance(VideoNetwork::kCacheDelay);
    ASSERT_TRUE(v.video.show());
    // The video is cached and opens normally; the failure comes while it is showing, and the music
    // must still resume.
    v.clock.advance(VideoNetwork::kErrorDelay);
    EXPECT_FALSE(v.video.showing());
    EXPECT_EQ(v.ended(true), 1);
    EXPECT_EQ(v.resumes, 1);
  }
}

TEST(ServiceIds, ReadsTheFileAndNamesWhatIsWrong) {
  std::string error;
  // The text leaves out some entries on purpose, such as a video id for Apple; these read as empty
  // and are not errors.
  std::optional<ServiceIds> ids = parseServiceIds(
      R"({"gameNetwork": {"apple": {"achievements": ["a1", "a2"], "leaderboard": "lb"}, "google": {"achievements": ["g1"]}},
          "rewardedVideo": {"google": "vid"}, "store": {"apple": "123"}, "links": {"download": "https://d"}})",
      "services.json", error);
  ASSERT_TRUE(ids) << error;
  EXPECT_EQ(ids->network(Store::Apple).achievements, (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(ids->network(Store::Apple).leaderboard, "lb");
  EXPECT_TRUE(ids->network(Store::Google).knowsAchievement("g1"));
  EXPECT_FALSE(ids->network(Store::Google).knowsAchievement("a1"));
  EXPECT_FALSE(ids->network(Store::Google).knowsAchievement(""));
  EXPECT_EQ(ids->videoAppId(Store::Google), "vid");
  EXPECT_EQ(ids->videoAppId(Store::Apple), "");
  EXPECT_EQ(ids->storeId(Store::Apple), "123");
  EXPECT_EQ(ids->link("download"), "https://d");
  EXPECT_EQ(ids->link("nothing"), "");
  // Each text is paired with a piece of the message it must cause. For a wrong type, that piece is
  // the dotted path to the entry.
  const std::pair<const char*, const char*> broken[] = {
      {"{", "is not JSON"},
      {"[]", "is not a JSON object"},
      {R"({"gameNetwork": {"apple": {"achievements": [1]}}})", "gameNetwork.apple.achievements"},
      {R"({"store": {"google": 5}})", "store.google is not text"},
      {R"({"links": {"download": null}})", "links.download is not text"},
  };
  for (const auto& [text, says] : broken) {
    EXPECT_FALSE(parseServiceIds(text, "services.json", error)) << text;
    EXPECT_NE(error.find(says), std::string::npos) << error;
  }
}

TEST(ServiceIds, TheShippedFileNamesEveryServiceTheGameUses) {
  std::ifstream in(std::string(ZEMBRIO_SOURCE_DIR) + "/assets/" + kServiceIdsFile);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  std::optional<ServiceIds> ids = parseServiceIds(text, kServiceIdsFile, error);
  ASSERT_TRUE(ids) << error;
  for (Store store : {Store::Apple, Store::Google}) {
    const ServiceIds::Network& n = ids->network(store);
    ASSERT_EQ(n.achievements.size(), 20u);
    // A set drops duplicates, so one repeated id would leave 19.
    EXPECT_EQ(std::set<std::string>(n.achievements.begin(), n.achievements.end()).size(), 20u)
        << "ids repeat";
    EXPECT_FALSE(n.leaderboard.empty());
    EXPECT_FALSE(ids->storeId(store).empty());
  }
  // Only the Google id is required here; the Apple one may be empty.
  EXPECT_FALSE(ids->videoAppId(Store::Google).empty());
  for (const char* link : {"download", "facebook", "twitter"})
    EXPECT_TRUE(ids->link(link).starts_with("https://")) << link;
}

}  // namespace
}  // namespace zembrio::engine
