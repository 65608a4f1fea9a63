// The game's online services on a started game: the game network's sign-in, achievements,
// leaderboard and progress restore, and the rewarded video with its daily quota.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/daily_quota.h"
#include "core/game.h"
#include "engine/headless/driver.h"
#include "services/services.h"

namespace zembrio::services {
namespace {

namespace fs = std::filesystem;
using engine::NetworkMode;
using engine::VideoMode;

// Boots a headless game in a temporary folder and drives its services by waiting and tapping,
// while the tests read the game's state and the request log. A test builds an Online, may write an
// account file or complete levels, then calls signIn() or videoReady() and waits for the answer.
// Those preparations come first because the answer is what compares the account with the save. The
// network starts silent and takes the asked mode in signIn(), while the video mode holds from the
// start. Daily limits are tested by moving the app's calendar.
struct Online {
  engine::TemporaryFolder data{"zembrio-online"};
  // Declared after the folder so that it is destroyed first: members go in reverse order, and the
  // game must be gone before its data directory is.
  std::unique_ptr<engine::headless::HeadlessDriver> driver;
  core::Game* game = nullptr;

  explicit Online(engine::Store store, NetworkMode network = NetworkMode::SignedIn,
                  VideoMode video = VideoMode::Ok, bool releaseMode = true) {
    engine::Settings s;
    s.headless = true;
    s.store = store;
    s.lang = "en";
    s.dataDir = data.path();
    // The start-up's own sign-in goes unanswered, so each test signs in when it is ready.
    s.network = NetworkMode::Silent;
    s.video = video;
    s.releaseMode = releaseMode;
    // The callback captures this to fill in game, so the fixture has to stay at the address where
    // it was built. The pointer it stores does not own the game.
    driver = std::make_unique<engine::headless::HeadlessDriver>(
        s, ZEMBRIO_RES_DIR, [this](engine::App& app) { game = core::Game::boot(app).get(); });
    mode = network;
    // Past the Google build's 200 ms before its sign-in, which then goes unanswered.
    driver->wait(250);
  }
  // The start-up's own sign-in went unanswered; this one answers as the test asked.
  void signIn() {
    // The mode has to be set before the request, since the service is still silent from the
    // constructor and would leave this sign-in unanswered too.
    service().setMode(mode);
    network().signIn();
  }
  // What the next signIn() will set on the service. A test may change it between two sign-ins, as
  // the trophy button test does.
  NetworkMode mode;
  core::GameContext& ctx() { return game->context(); }
  core::Progress& progress() { return ctx().data.progress; }
  core::OnlineState& online() { return ctx().data.online; }
  // The game's side of the network, which keeps the rules under test. service() below is the
  // engine's side, which answers, logs the requests and holds the account.
  services::GameNetwork& network() { return ctx().services->gameNetwork(); }
  services::RewardedVideo& video() { return ctx().services->rewardedVideo(); }
  engine::GameNetwork& service() { return driver->app().gameNetwork(); }
  const std::vector<std::string>& achievementIds() { return service().ids().achievements; }
  // Compares the whole text of a request, so a count for "report X 100" leaves out reports of
  // another id or another percentage.
  int requests(const std::string& request) {
    const auto& r = service().requests();
    return static_cast<int>(std::count(r.begin(), r.end(), request));
  }
  void completeLevels(int first, int last) {
    for (int level = first; level <= last; ++level) progress().levelsCompleted[level] = true;
    // Recounts from the flags instead of adding the range, so overlapping calls count a level
    // once. Levels are numbered from 1, so entry 0 is skipped: completeLevels(5, 5) on an empty
    // save gives 1.
    progress().numberOfLevelsCompleted = static_cast<int>(
        std::count(progress().levelsCompleted.begin() + 1, progress().levelsCompleted.end(), true));
  }
  void wait(long long ms) { driver->wait(ms); }
  void writeAccount(const std::string& text) {
    // An ofstream does not create missing directories, so without this the write would fail
    // silently. The temporary stream closes at the end of its statement, so the file is complete
    // on return.
    fs::create_directories(data.path() / "gamenetwork");
    std::ofstream(data.path() / engine::GameNetwork::kAccountFile) << text;
  }
};

std::string accountWith(const std::vector<std::string>& completed, const std::string& scores = "{}") {
  std::string list;
  // The first entry opens with a quote and later ones with a comma as well, so {"a", "b"} becomes
  // "a": 100, "b": 100 and an empty list leaves an empty object. Ids and scores go in unescaped,
  // so scores must already be a JSON object.
  for (const std::string& id : completed) list += (list.empty() ? "\"" : ", \"") + id + "\": 100";
  return "{\"player\": \"p1\", \"achievements\": {" + list + "}, \"scores\": " + scores + "}";
}

TEST(GameNetworkService, GoogleSignInAnsweredSignsInAndAsksForTheAchievements) {
  Online o(engine::Store::Google);
  o.signIn();
  EXPECT_FALSE(o.online().loggedIntoGC) << "the answer comes later, never inside the request";
  o.wait(2000);
  EXPECT_TRUE(o.online().loggedIntoGC);
  EXPECT_EQ(o.online().playerID, "local-player");
  EXPECT_EQ(o.requests("login silent"), 1);
  // The achievements are asked for once a player is known; the refused sign-ins in the next test
  // leave this count at 0.
  EXPECT_EQ(o.requests("achievements"), 1);
}

TEST(GameNetworkService, RefusedCancelledAndUnansweredSignInsLeaveThePlayerOut) {
  for (NetworkMode mode :
       {NetworkMode::Refused, NetworkMode::Cancelled, NetworkMode::Error, NetworkMode::Silent}) {
    for (engine::Store store : {engine::Store::Google, engine::Store::Apple}) {
      SCOPED_TRACE(std::to_string(int(mode)) + (store == engine::Store::Apple ? " apple" : " google"));
      Online o(store, mode);
      // Forty levels complete chapter 1, so there is an achievement and a score worth sending, and
      // their absence below comes from the missing player.
      o.completeLevels(1, 40);
      o.signIn();
      o.wait(20000);
      EXPECT_FALSE(o.online().loggedIntoGC);
      EXPECT_EQ(o.requests("achievements"), 0);
      // Both stores' calls are tried on both stores: without a player each of the three returns
      // false.
      EXPECT_FALSE(o.network().unlockGameCenterAchievement(1, 100));
      EXPECT_FALSE(o.network().unlockGooglePlayAchievement(1, 100));
      EXPECT_FALSE(o.network().submitHighScore(40));
      const bool apple = store == engine::Store::Apple;
      // Only an Apple sign-in that answered tells the service exists; a silent one never does.
      EXPECT_EQ(o.online().gameCenterExists, apple && mode != NetworkMode::Silent);
      EXPECT_EQ(o.online().gameCenterCanceled, apple && mode == NetworkMode::Cancelled);
      if (apple && mode == NetworkMode::Cancelled) {
        // The count is taken after the cancelled attempt, so the comparison shows that the second
        // signIn() adds no request at all.
        const int inits = o.requests("init");
        o.signIn();  // no second try in this run
        EXPECT_EQ(o.requests("init"), inits);
      }
    }
  }
}

TEST(GameNetworkService, AChapterAchievementIsSentOnceAndTheNextAnswerKnowsIt) {
  Online o(engine::Store::Google);
  o.completeLevels(1, 40);
  o.signIn();
  o.wait(2000);
  // The id list counts from 0 and the chapters from 1: ids[0] belongs to chapter 1, whose flag is
  // gpAchievementsCompleted[1].
  const std::string report = "report " + o.achievementIds()[0] + " 100";
  EXPECT_EQ(o.requests(report), 1);
  // The next achievements answer lists it completed, so no test sends it again.
  o.service().loadAchievements(
      [&](const engine::NetworkAnswer& a) { o.network().googlePlayGamesListener(a); });
  o.wait(1000);
  EXPECT_TRUE(o.online().gpAchievementsCompleted[1]);
  // Chapter 1 is still complete in the save, so both calls would have reason to report it again;
  // the flag set by the last answer holds them back.
  o.network().chapterTest();
  o.network().levelWon(40, false, false);
  o.wait(1000);
  EXPECT_EQ(o.requests(report), 1);
  // The account is dereferenced on the next line, so a missing one has to end the test here.
  ASSERT_TRUE(o.service().account());
  EXPECT_EQ(o.service().account()->achievements.at(o.achievementIds()[0]), 100);
  // Completing the set that completes a chapter reports it whatever the flags say.
  o.network().levelWon(40, true, true);
  o.wait(1000);
  EXPECT_EQ(o.requests(report), 2);
  // Par achievements need par mode.
  EXPECT_EQ(o.requests("report " + o.achievementIds()[10] + " 100"), 0);
}

TEST(GameNetworkService, AnEmptySaveIsRestoredFromTheAccountsChapters) {
  // Chapters 1 and 3: 80 levels, sets 1-4 and 9-12, 31 + 34 coins.
  Online o(engine::Store::Google);
  const std::vector<std::string>& ids = o.achievementIds();
  o.writeAccount(accountWith({ids[0], ids[2]}));
  // With every set locked beforehand, the sets found open below can only have been opened by the
  // restore.
  o.progress().levelSetLocked.fill(true);
  const int money = o.progress().money;
  o.signIn();
  o.wait(2000);
  // Chapter n covers levels 40(n - 1) + 1 to 40n, so chapters 1 and 3 give 1-40 and 81-120. Levels
  // 41 and 121, checked below, lie just past those two ranges.
  EXPECT_EQ(o.progress().numberOfLevelsCompleted, 80);
  EXPECT_TRUE(o.progress().levelsCompleted[1] && o.progress().levelsCompleted[40]);
  EXPECT_TRUE(o.progress().levelsCompleted[81] && o.progress().levelsCompleted[120]);
  EXPECT_FALSE(o.progress().levelsCompleted[41] || o.progress().levelsCompleted[121]);
  for (int set = 1; set <= 16; ++set) {
    // A chapter has four sets, so chapter 3 opens sets 9 to 12. Set 5 must stay locked, as chapter
    // 2 is not in the account.
    EXPECT_EQ(o.progress().levelSetLocked[set], !(set <= 4 || (set >= 9 && set <= 12))) << set;
  }
  EXPECT_EQ(o.progress().money, money + 65);
  // Eighty restored levels leave par mode unavailable; the Apple case in the next test restores
  // 200 and gets it.
  EXPECT_FALSE(o.progress().parCountAvailable);
  EXPECT_TRUE(fs::exists(o.data.path() / "logistics.dat")) << "the restore is saved";
  // At most once in a run, whatever comes later.
  o.progress().levelsCompleted.fill(false);
  o.progress().numberOfLevelsCompleted = 0;
  EXPECT_FALSE(o.network().restoreProgressFromAchievements());
}

TEST(GameNetworkService, AFullSaveIsLeftAsItIsAndAppleWaitsForTheButton) {
  {
    Online o(engine::Store::Google);
    o.writeAccount(accountWith({o.achievementIds()[1]}));
    // A single completed level is enough to make the save count as used, so chapter 2 from the
    // account brings neither levels nor coins.
    o.completeLevels(5, 5);
    const int money = o.progress().money;
    o.signIn();
    o.wait(2000);
    EXPECT_EQ(o.progress().numberOfLevelsCompleted, 1);
    EXPECT_EQ(o.progress().money, money);
    // The answer is still taken in: ids[1] sets the flag of chapter 2 although the progress stays
    // untouched.
    EXPECT_TRUE(o.online().gpAchievementsCompleted[2]);
  }
  {
    Online o(engine::Store::Apple);
    const std::vector<std::string>& ids = o.achievementIds();
    o.writeAccount(accountWith({ids[0], ids[1], ids[2], ids[3], ids[4]}));
    o.signIn();
    o.wait(2000);
    EXPECT_TRUE(o.network().achievementsReceived());
    EXPECT_EQ(o.progress().numberOfLevelsCompleted, 0) << "nothing until the button";
    ASSERT_TRUE(o.network().restoreProgressFromAchievements());
    // Five chapters of 40 levels each.
    EXPECT_EQ(o.progress().numberOfLevelsCompleted, 200);
    EXPECT_TRUE(o.progress().parCountAvailable);
    EXPECT_TRUE(o.progress().parCountAlreadyShown);
  }
}

TEST(GameNetworkService, TheButtonOpensTheViewsOrSignsInAndIsBusyMeanwhile) {
  for (engine::Store store : {engine::Store::Google, engine::Store::Apple}) {
    const bool apple = store == engine::Store::Apple;
    SCOPED_TRACE(apple ? "apple" : "google");
    Online o(store, NetworkMode::Refused, VideoMode::Ok, false);
    // The coin card at home, as the first menu builds it.
    o.ctx().services->createLicenseGroup();
    o.ctx().services->showLicenseGroup("showfull");
    ASSERT_TRUE(o.ctx().services->coinCard().trophyButton);
    o.signIn();
    o.wait(2000);
    ASSERT_FALSE(o.online().loggedIntoGC);
    ASSERT_TRUE(o.driver->tap("trophyButton"));
    o.wait(1000);
    // Apple: nothing without a player; Google: a sign-in the player asked for.
    EXPECT_EQ(o.requests("login user"), apple ? 0 : 1);
    // One second after the tap the Google sign-in is still pending and the button busy. The
    // refusal arrives within the next second and must free it again, or the player could not
    // retry.
    EXPECT_EQ(o.network().trophyButtonBusy(), !apple);
    o.wait(1000);
    EXPECT_FALSE(o.network().trophyButtonBusy());

    o.mode = NetworkMode::SignedIn;
    // The service is set directly as well, because the Google branch signs in through the button
    // and so bypasses signIn(), which would have applied the mode.
    o.service().setMode(o.mode);
    if (apple) {
      // Apple's button does nothing without a player, so the sign-in has to be made here; on
      // Google the tap itself asks for it.
      o.signIn();
    } else {
      o.driver->tap("trophyButton");
    }
    o.wait(2000);
    ASSERT_TRUE(o.online().loggedIntoGC);
    ASSERT_TRUE(o.driver->tap("trophyButton"));
    o.wait(100);
    // With a player signed in, the same button opens a different view on each store, and the
    // view's closing button is named after it.
    const std::string view = apple ? "networkLeaderboards" : "networkAchievements";
    ASSERT_TRUE(o.driver->find(view).alive());
    o.driver->tap(view + "Done");
    EXPECT_FALSE(o.driver->find(view).alive());
  }
}

TEST(GameNetworkService, TheAppleLeaderboardGetsTheHigherCount) {
  struct Case {
    int server, saved;
    bool submitted;
  };
  // With 57 on the server and 60 saved, 60 is submitted and stored. With 60 on the server and 57
  // saved nothing is sent, so a lower count cannot replace the higher one.
  for (const Case& c : {Case{57, 60, true}, Case{60, 57, false}}) {
    Online o(engine::Store::Apple);
    const std::string board = o.service().ids().leaderboard;
    o.writeAccount(accountWith({}, "{\"" + board + "\": " + std::to_string(c.server) + "}"));
    o.completeLevels(1, c.saved);
    o.signIn();
    o.wait(2000);
    EXPECT_EQ(o.requests("submit " + board + " " + std::to_string(c.saved)), c.submitted ? 1 : 0) << c.saved;
    EXPECT_EQ(o.service().account()->scores.at(board), std::max(c.server, c.saved));
  }
}

// The video network has a video ready once the service loaded and started it (2.5 s) and a
// second later cached one.
void videoReady(Online& o) {
  o.video().start();
  // The delays follow one another, so they are added up, with 100 ms more to get past the last of
  // them.
  o.wait(RewardedVideo::kInitAdsDelay + RewardedVideo::kFirstInit + engine::VideoNetwork::kCacheDelay + 100);
}

TEST(RewardedVideoService, AViewToItsEndGivesOneRewardAndSpendsOneOfToday) {
  Online o(engine::Store::Google);
  videoReady(o);
  ASSERT_TRUE(o.video().canOfferVideo());
  int rewards = 0;
  ASSERT_TRUE(o.video().showVideo([&] { ++rewards; }));
  // The black covers the screen as soon as the video is asked for; the video itself begins after
  // the fade.
  ASSERT_TRUE(o.video().blackFaderRect());
  o.wait(RewardedVideo::kFadeTime + 50);
  EXPECT_TRUE(o.driver->app().videoNetwork().showing());
  o.wait(engine::VideoNetwork::kViewSeconds * 1000 + 100);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(o.video().blackFaderRect());
  // The day starts with two videos, and the finished view has spent one.
  EXPECT_EQ(o.progress().videoHintsLeftToday, 1);
  EXPECT_EQ(o.progress().lastVideoHintUsedDay, "31");
  EXPECT_EQ(o.progress().lastVideoHintUsedDate, "2026-12-31");
  EXPECT_TRUE(fs::exists(o.data.path() / "logistics.dat"));
}

TEST(RewardedVideoService, AFailedCancelledOrEndlessViewGivesNothingAndTheScreenBack) {
  // Ok stands for the cancelled view here, as the test closes it early. Error ends by itself, and
  // Silent never ends, so the timeout has to take it away.
  for (VideoMode mode : {VideoMode::Error, VideoMode::Ok, VideoMode::Silent}) {
    SCOPED_TRACE(int(mode));
    Online o(engine::Store::Google, NetworkMode::SignedIn, mode);
    videoReady(o);
    int rewards = 0;
    ASSERT_TRUE(o.video().showVideo([&] { ++rewards; }));
    o.wait(RewardedVideo::kFadeTime + 100);
    ASSERT_TRUE(o.driver->app().videoNetwork().showing());
    if (mode == VideoMode::Ok) {
      o.driver->key("escape");  // the video keeps the back key
      EXPECT_TRUE(o.driver->app().videoNetwork().showing());
      ASSERT_TRUE(o.driver->tap("videoAdClose"));
    }
    o.wait(mode == VideoMode::Silent ? RewardedVideo::kViewTimeout : 1000);
    EXPECT_FALSE(o.driver->app().videoNetwork().showing());
    EXPECT_FALSE(o.video().blackFaderRect());
    EXPECT_EQ(rewards, 0);
    // A view that gives no reward costs nothing, so both of the day's videos remain.
    EXPECT_EQ(o.progress().videoHintsLeftToday, 2);
  }
}

TEST(RewardedVideoService, NoVideoReadyTakesTheBlackAwayAndAppleHasNone) {
  {
    Online o(engine::Store::Google, NetworkMode::SignedIn, VideoMode::NoFill);
    videoReady(o);
    EXPECT_FALSE(o.video().canOfferVideo());
    // The request is accepted even though nothing can be offered: the screen fades, no video is
    // found, and the black must go so that the player is not left without a picture.
    ASSERT_TRUE(o.video().showVideo(nullptr));
    o.wait(RewardedVideo::kFadeTime + 50);
    EXPECT_FALSE(o.video().blackFaderRect());
    EXPECT_FALSE(o.driver->app().videoNetwork().showing());
  }
  // A network that says nothing is started once more 16 s after the game screen, and never again.
  for (VideoMode mode : {VideoMode::Ok, VideoMode::Silent}) {
    Online o(engine::Store::Google, NetworkMode::SignedIn, mode);
    o.video().start();
    o.wait(RewardedVideo::kInitAdsDelay + RewardedVideo::kSecondInit + 100);
    EXPECT_EQ(o.driver->app().videoNetwork().initCount(), mode == VideoMode::Silent ? 2 : 1);
    EXPECT_EQ(o.video().videoAdsAwake(), mode == VideoMode::Ok);
    // Another minute shows that the retry does not repeat, whether the network answered or not.
    o.wait(60000);
    EXPECT_EQ(o.driver->app().videoNetwork().initCount(), mode == VideoMode::Silent ? 2 : 1);
  }
  {
    Online o(engine::Store::Apple);
    videoReady(o);
    EXPECT_FALSE(o.video().serviceLoaded());
    EXPECT_FALSE(o.video().canOfferVideo());
    // On Apple the request itself is refused, unlike the Google case without a video, which
    // returns true and fades first.
    EXPECT_FALSE(o.video().showVideo(nullptr));
    EXPECT_EQ(o.driver->app().videoNetwork().initCount(), 0);
  }
}

TEST(RewardedVideoService, TheDailyQuotaAcrossDaysMonthsAndAClockSetBack) {
  Online o(engine::Store::Google);
  videoReady(o);
  auto watch = [&] {
    // The next video is cached some time after the last view, so without this wait a false result
    // could mean a video not yet ready instead of a spent quota.
    o.wait(engine::VideoNetwork::kCacheDelay);
    if (!o.video().canOfferVideo()) return false;
    o.video().showVideo(nullptr);
    o.wait(RewardedVideo::kFadeTime + engine::VideoNetwork::kViewSeconds * 1000 + 200);
    return true;
  };
  ASSERT_TRUE(watch());
  ASSERT_TRUE(watch());
  EXPECT_EQ(o.progress().videoHintsLeftToday, 0);
  EXPECT_FALSE(watch()) << "two a day";
  auto dayAt = [&](std::int64_t seconds) {
    o.driver->app().setCalendar(engine::fixedCalendar(seconds));
    // The refresh is called by hand after moving the calendar, so the checks that follow see the
    // quota of the new day. It needs a calendar to be set, as the time is dereferenced.
    core::refreshDailyQuotas(o.progress(), *o.driver->app().calendarTime());
  };
  constexpr std::int64_t kDay = 86400, kToday = engine::kHeadlessCalendarStart;  // 2026-12-31
  dayAt(kToday + 3600);
  EXPECT_EQ(o.progress().videoHintsLeftToday, 0) << "later the same day";
  dayAt(kToday + kDay);  // 2027-01-01
  EXPECT_EQ(o.progress().videoHintsLeftToday, 2);
  ASSERT_TRUE(watch());
  ASSERT_TRUE(watch());
  EXPECT_EQ(o.progress().lastVideoHintUsedDate, "2027-01-01");
  // Both dates have day 1, so comparing the day of the month alone would take them for the same
  // day and withhold the new quota.
  dayAt(kToday + 32 * kDay);  // 2027-02-01: the same day of the month, a month later
  EXPECT_EQ(o.progress().videoHintsLeftToday, 2);
  ASSERT_TRUE(watch());
  ASSERT_TRUE(watch());
  dayAt(kToday + 2 * kDay);  // the clock set back to 2027-01-02: no second quota
  EXPECT_EQ(o.progress().videoHintsLeftToday, 0);
  EXPECT_EQ(o.progress().lastVideoHintUsedDate, "2027-01-02");
  EXPECT_FALSE(watch());
  // The stored date followed the clock back to 2027-01-02, so 2027-01-03 already counts as a new
  // day and the player need not wait until February has passed.
  dayAt(kToday + 3 * kDay);
  EXPECT_EQ(o.progress().videoHintsLeftToday, 2);
}

}  // namespace
}  // namespace zembrio::services

namespace zembrio::services {
namespace {

// Pictures of the stand-ins' views over the game, on request: ZEMBRIO_ONLINE_SHOTS=DIR.
TEST(OnlineLook, PicturesOfTheVideoTheMailComposerAndTheNetworkViews) {
  const char* dir = std::getenv("ZEMBRIO_ONLINE_SHOTS");
  if (!dir) GTEST_SKIP() << "set ZEMBRIO_ONLINE_SHOTS=DIR for the pictures";
  std::string error;
  for (engine::Store store : {engine::Store::Google, engine::Store::Apple}) {
    // The store is part of the file name, so the second round does not overwrite the pictures of
    // the first.
    const std::string prefix = std::string(dir) + (store == engine::Store::Apple ? "/apple-" : "/google-");
    Online o(store);
    o.wait(2000);
    if (store == engine::Store::Google) {
      videoReady(o);
      o.video().showVideo(nullptr);
      o.wait(RewardedVideo::kFadeTime + 1200);
      ASSERT_TRUE(o.driver->shot(prefix + "video.png", error)) << error;
      o.wait(6000);
    }
    // The mail and the share sheet both name this file, so it has to exist before either is
    // opened. Its content is plain text, not a real image.
    ASSERT_TRUE(o.driver->app().files().writeAtomic("photo.png", "png").ok());
    engine::MailMessage m{
        .to = {},
        .subject = "Greetings from Zembrio",
        .htmlBody = "<b>Zembrio</b> delivers the goods!<br><br>https://zembrio.example/download",
        .attachments = {{"photo.png", "image/png", "photo.png"}}};
    ASSERT_TRUE(o.driver->app().mailComposer().compose(m, nullptr));
    o.wait(100);
    ASSERT_TRUE(o.driver->shot(prefix + "mail.png", error)) << error;
    // Each view is closed before the next opens, or it would still be in the following picture.
    o.driver->tap("mailComposerCancel");
    o.driver->app().shareSheet().show({"twitter", "Zembrio delivers the goods! #zembrio\n", "photo.png",
                                       "https://zembrio.example/download"},
                                      nullptr);
    o.wait(100);
    ASSERT_TRUE(o.driver->shot(prefix + "share.png", error)) << error;
    o.driver->tap("shareSheetCancel");
    o.writeAccount(accountWith({o.achievementIds()[0], o.achievementIds()[2]},
                               "{\"" + o.service().ids().leaderboard + "\": 57}"));
    o.signIn();
    o.wait(2000);
    // The account already holds ids[0] and ids[2], so ids[1] is reported as a new achievement, and
    // the picture is taken 100 ms later.
    o.service().reportAchievement(o.achievementIds()[1], 100, true, nullptr);
    o.wait(100);
    ASSERT_TRUE(o.driver->shot(prefix + "banner.png", error)) << error;
    o.service().showLeaderboards({});
    o.wait(100);
    ASSERT_TRUE(o.driver->shot(prefix + "leaderboards.png", error)) << error;
    o.driver->tap("networkLeaderboardsDone");
    o.service().showAchievements({});
    o.wait(100);
    ASSERT_TRUE(o.driver->shot(prefix + "achievements.png", error)) << error;
  }
}

}  // namespace
}  // namespace zembrio::services
