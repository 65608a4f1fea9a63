/*
 * Simulates an online game service on top of a JSON account file. A request is logged in
 * requests_, works out its result at once, including any write to the file, and passes it to
 * answerLater, which delivers it from a scheduler timer. init and login set signedIn_; later
 * requests and the views check it and then read the account from the file again, so no copy is
 * kept in memory between calls. The two standard views share openView for their frame, closing and
 * title.
 */
#include "engine/game_network.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/modal_view.h"

namespace zembrio::engine {

namespace {
using Json = nlohmann::json;
constexpr const char* kLocalPlayer = "local-player";
constexpr Millis kBannerTime = 2500;

// Truncates instead of rounding: 99.9 becomes "99", so progress just short of complete does not
// read as 100.
std::string percentText(double percent) { return std::to_string(static_cast<int>(percent)); }

NetworkAnswer failed(NetworkAnswer::Kind kind, int code, std::string message) {
  NetworkAnswer a;
  a.kind = kind;
  a.isError = true;
  a.errorCode = code;
  a.errorMessage = std::move(message);
  return a;
}
}  // namespace

GameNetwork::GameNetwork(Scheduler& scheduler, Stage& stage, const Files& files, ServiceIds::Network ids,
                         NetworkMode mode)
    : scheduler_(scheduler), stage_(stage), files_(files), ids_(std::move(ids)), mode_(mode) {}

GameNetwork::~GameNetwork() {
  // Answers still waiting are cancelled, so their listeners do not run once this object is gone.
  for (TaskHandle& t : pending_) t.cancel();
}

// The mode is checked when the request is made, so a later setMode does not hold back an answer
// already queued. In Silent mode only the answer is withheld: a change the request made to the
// account file stands.
void GameNetwork::answerLater(NetworkAnswer answer, NetworkListener listener) {
  // A silent service takes every request and answers none.
  if (mode_ == NetworkMode::Silent) return;
  // Drops handles that are no longer active, so pending_ does not keep one for each request ever
  // made.
  std::erase_if(pending_, [](const TaskHandle& t) { return !t.active(); });
  pending_.push_back(scheduler_.performWithDelay(
      kAnswerDelay, [answer = std::move(answer), listener = std::move(listener)](const TimerEvent&) {
        // A request may come without a listener; it still takes effect.
        if (listener) listener(answer);
      }));
}

std::optional<NetworkAccount> GameNetwork::account() const {
  FileResult file = files_.read(FileRoot::Documents, kAccountFile);
  if (!file.ok()) return std::nullopt;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the next check.
  Json root = Json::parse(file.text, nullptr, false);
  if (!root.is_object() || !root.contains("player") || !root["player"].is_string()) return std::nullopt;
  NetworkAccount account;
  account.playerId = root["player"].get<std::string>();
  if (root.contains("achievements") && root["achievements"].is_object()) {
    for (const auto& [id, percent] : root["achievements"].items()) {
      // One bad entry does not spoil the file: a percent of 140 is read as 100, and one stored as
      // a string is skipped.
      if (percent.is_number()) account.achievements[id] = std::clamp(percent.get<double>(), 0.0, 100.0);
    }
  }
  if (root.contains("scores") && root["scores"].is_object()) {
    for (const auto& [id, score] : root["scores"].items()) {
      // Only whole numbers count; an entry such as 57.5 is skipped.
      if (score.is_number_integer()) account.scores[id] = score.get<long long>();
    }
  }
  return account;
}

bool GameNetwork::writeAccount(const NetworkAccount& account) const {
  // A list made up of pairs that start with a string becomes a JSON object, and the two maps
  // become nested objects keyed by id.
  Json root = {
      {"player", account.playerId}, {"achievements", account.achievements}, {"scores", account.scores}};
  return files_.writeAtomic(kAccountFile, root.dump(2) + "\n").ok();
}

std::optional<NetworkAccount> GameNetwork::signedInAccount() {
  // account() gives the same empty result for a missing and for an unreadable file, so in both
  // cases a fresh account is written.
  if (std::optional<NetworkAccount> existing = account()) return existing;
  NetworkAccount fresh{kLocalPlayer, {}, {}};
  // The fresh account is returned only once it is on disk, because later requests read it back
  // from there.
  if (!writeAccount(fresh)) return std::nullopt;
  return fresh;
}

NetworkAnswer GameNetwork::notSignedIn(NetworkAnswer::Kind kind) const {
  return failed(kind, kNotSignedIn, "not signed in");
}

void GameNetwork::init(NetworkListener listener, bool answersSignIn) {
  requests_.push_back("init");
  NetworkAnswer a;
  a.kind = NetworkAnswer::Kind::Init;
  if (mode_ == NetworkMode::Error) {
    a.isError = true;
    a.errorCode = kServiceError;
    a.errorMessage = "the service did not start";
    signedIn_ = false;
  } else if (answersSignIn) {
    if (mode_ == NetworkMode::SignedIn) {
      std::optional<NetworkAccount> account = signedInAccount();
      signedIn_ = account.has_value();
      a.signedIn = signedIn_;
      if (account) a.playerId = account->playerId;
    }
    // Also reached in SignedIn mode when the account could be neither read nor created; the code
    // is then kNotSignedIn.
    if (!a.signedIn) {
      a.isError = true;
      a.errorCode = mode_ == NetworkMode::Cancelled ? kCancelled : kNotSignedIn;
      a.errorMessage = mode_ == NetworkMode::Cancelled ? "the player cancelled" : "not signed in";
    }
  }
  answerLater(std::move(a), std::move(listener));
}

void GameNetwork::login(bool userInitiated, NetworkListener listener) {
  requests_.push_back(userInitiated ? "login user" : "login silent");
  NetworkAnswer a;
  a.kind = NetworkAnswer::Kind::Login;
  std::optional<NetworkAccount> account;
  if (mode_ == NetworkMode::SignedIn) account = signedInAccount();
  // Set on each attempt, so a login that fails also ends an earlier sign-in.
  signedIn_ = account.has_value();
  a.signedIn = signedIn_;
  if (account) {
    a.playerId = account->playerId;
  } else {
    a.isError = true;
    // Modes other than Cancelled and Error share kNotSignedIn, including SignedIn when no account
    // could be written.
    a.errorCode = mode_ == NetworkMode::Cancelled ? kCancelled
                  : mode_ == NetworkMode::Error   ? kServiceError
                                                  : kNotSignedIn;
    a.errorMessage = "not signed in";
  }
  answerLater(std::move(a), std::move(listener));
}

void GameNetwork::loadAchievements(NetworkListener listener) {
  requests_.push_back("achievements");
  // Being signed in is not enough: if the file has since gone or become unreadable, the answer is
  // "not signed in". The local variable hides the method, hence this->.
  std::optional<NetworkAccount> account = signedIn_ ? this->account() : std::nullopt;
  if (!account) return answerLater(notSignedIn(NetworkAnswer::Kind::Achievements), std::move(listener));
  NetworkAnswer a;
  a.kind = NetworkAnswer::Kind::Achievements;
  a.hasList = true;
  // The list follows the configured ids in their order: an id without progress appears at 0, and
  // one found only in the file is left out.
  for (const std::string& id : ids_.achievements) {
    auto it = account->achievements.find(id);
    const double percent = it == account->achievements.end() ? 0 : it->second;
    a.achievements.push_back({id, percent >= 100, percent});
  }
  answerLater(std::move(a), std::move(listener));
}

void GameNetwork::reportAchievement(const std::string& id, double percent, bool showBanner,
                                    NetworkListener listener) {
  // Logged before any check, so refused reports appear too, with the percent as it was passed in.
  requests_.push_back("report " + id + " " + percentText(percent));
  std::optional<NetworkAccount> account = signedIn_ ? this->account() : std::nullopt;
  if (!account)
    return answerLater(notSignedIn(NetworkAnswer::Kind::AchievementReported), std::move(listener));
  // Checked before the operator[] below, which would add an entry for an unknown id.
  if (!ids_.knowsAchievement(id)) {
    return answerLater(failed(NetworkAnswer::Kind::AchievementReported, kUnknownId, "unknown achievement"),
                       std::move(listener));
  }
  NetworkAnswer a;
  a.kind = NetworkAnswer::Kind::AchievementReported;
  // A report never takes progress back, so sending the same one twice changes nothing.
  double& stored = account->achievements[id];
  // Must be worked out before stored is raised. Going from 40 to 100 is a new completion;
  // reporting 100 again is not, so the banner is not repeated.
  const bool newlyCompleted = stored < 100 && percent >= 100;
  // With 60 stored, a report of 40 leaves 60, and a report of 150 is cut to 100.
  stored = std::max(stored, std::clamp(percent, 0.0, 100.0));
  if (!writeAccount(*account)) {
    a.isError = true;
    a.errorCode = kServiceError;
    a.errorMessage = "the account could not be written";
  } else if (newlyCompleted && showBanner && mode_ != NetworkMode::Silent) {
    // Appears at once, ahead of the delayed answer, and only after the account was written. The
    // parameter of the same name hides the method, hence this->.
    this->showBanner("Achievement unlocked");
  }
  answerLater(std::move(a), std::move(listener));
}

void GameNetwork::loadLocalScore(const std::string& leaderboard, NetworkListener listener) {
  requests_.push_back("score " + leaderboard);
  std::optional<NetworkAccount> account = signedIn_ ? this->account() : std::nullopt;
  if (!account) return answerLater(notSignedIn(NetworkAnswer::Kind::LocalScore), std::move(listener));
  // The separate test for an empty name matters when no leaderboard is configured: two empty
  // strings would otherwise match.
  if (leaderboard.empty() || leaderboard != ids_.leaderboard) {
    return answerLater(failed(NetworkAnswer::Kind::LocalScore, kUnknownId, "unknown leaderboard"),
                       std::move(listener));
  }
  NetworkAnswer a;
  a.kind = NetworkAnswer::Kind::LocalScore;
  // The score stays unset when the board has no entry, so a listener can tell that from a score of
  // 0.
  if (auto it = account->scores.find(leaderboard); it != account->scores.end()) a.score = it->second;
  answerLater(std::move(a), std::move(listener));
}

void GameNetwork::submitScore(const std::string& leaderboard, long long value, NetworkListener listener) {
  requests_.push_back("submit " + leaderboard + " " + std::to_string(value));
  std::optional<NetworkAccount> account = signedIn_ ? this->account() : std::nullopt;
  if (!account) return answerLater(notSignedIn(NetworkAnswer::Kind::ScoreSubmitted), std::move(listener));
  if (leaderboard.empty() || leaderboard != ids_.leaderboard) {
    return answerLater(failed(NetworkAnswer::Kind::ScoreSubmitted, kUnknownId, "unknown leaderboard"),
                       std::move(listener));
  }
  NetworkAnswer a;
  a.kind = NetworkAnswer::Kind::ScoreSubmitted;
  // try_emplace leaves an existing entry alone, so a first score is stored as it is and a later
  // one goes through the maximum: with 57 stored, submitting 40 keeps 57.
  auto [it, added] = account->scores.try_emplace(leaderboard, value);
  if (!added) it->second = std::max(it->second, value);
  if (!writeAccount(*account)) {
    a.isError = true;
    a.errorCode = kServiceError;
    a.errorMessage = "the account could not be written";
  }
  // Answers with the best score kept, which may be higher than the value submitted.
  a.score = it->second;
  answerLater(std::move(a), std::move(listener));
}

Handle<Group> GameNetwork::openView(const std::string& name, const std::string& title, float height,
                                    std::function<void()> onClose) {
  auto closed = std::make_shared<std::function<void()>>(std::move(onClose));
  // The close function is needed to open the view, before there is a handle to it, so it looks the
  // view up through this shared holder, filled in right after.
  auto holder = std::make_shared<Handle<Group>>();
  auto close = [holder, closed] {
    // Both the modal and the Done button hold this function. A call after the view has gone does
    // nothing, so onClose does not run twice.
    if (!holder->alive()) return;
    (*holder)->removeSelf();
    // Runs after the view is removed, so the callback no longer finds it on the stage.
    if (*closed) (*closed)();
  };
  Handle<Group> view = openModal(stage_, name, 0.55f, close);
  *holder = view;
  const float cw = stage_.contentWidth(), ch = stage_.contentHeight();
  const float w = std::min(cw * 0.86f, 600.0f);
  auto panel = addPanel(*view, stage_, w, height);
  panel->setFillColor(0.16f, 0.18f, 0.24f);
  panel->setStrokeColor(0.45f, 0.5f, 0.62f);
  // The panel is centred vertically: a height of 420 on content 960 high gives a top of 270, the
  // title at 306 and the Done button at 646.
  const float top = ch / 2 - height / 2;
  auto heading = view->newText(title, cw / 2, top + 36, {"", 30, w - 40, TextStyle::Align::center});
  heading->setFillColor(1, 1, 1);
  heading->name = name + "Title";
  addModalButton(
      *view, stage_,
      {.name = name + "Done", .label = "Done", .x = cw / 2, .y = top + height - 44, .w = 180, .h = 52},
      close);
  return view;
}

void GameNetwork::showLeaderboards(std::function<void()> onClose) {
  requests_.push_back("show leaderboards");
  // The view opens without an account as well and then shows "Not signed in".
  std::optional<NetworkAccount> account = signedIn_ ? this->account() : std::nullopt;
  Handle<Group> view = openView("networkLeaderboards", "Leaderboard", 420, std::move(onClose));
  const float cw = stage_.contentWidth(), ch = stage_.contentHeight();
  std::string line = "Not signed in";
  if (account) {
    auto it = account->scores.find(ids_.leaderboard);
    // A best score of 57 gives "1.  local-player    57"; without a score a dash takes its place.
    line = "1.  " + account->playerId + "    " +
           (it == account->scores.end() ? "-" : std::to_string(it->second));
  }
  auto row = view->newRect(cw / 2, ch / 2 - 30, std::min(cw * 0.86f, 600.0f) - 60, 64);
  row->setFillColor(0.26f, 0.3f, 0.4f);
  auto text = view->newText(line, cw / 2, ch / 2 - 30, {"", 26, 0, TextStyle::Align::center});
  text->setFillColor(1, 0.9f, 0.5f);
  text->name = "networkLeaderboardsRow";
  auto note = view->newText("All time", cw / 2, ch / 2 + 36, {"", 20, 0, TextStyle::Align::center});
  note->setFillColor(0.75f, 0.78f, 0.85f);
}

void GameNetwork::showAchievements(std::function<void()> onClose) {
  requests_.push_back("show achievements");
  std::optional<NetworkAccount> account = signedIn_ ? this->account() : std::nullopt;
  const int n = static_cast<int>(ids_.achievements.size());
  // Rounds up, so 5 achievements need 3 rows. With none, rows is 0, but the divisions by it below
  // sit in a loop that then does not run.
  const int columns = 2, rows = (n + columns - 1) / columns;
  const float rowH = 34;
  // Grows with the rows, 3 of them giving 190 + 102 = 292, up to 90 % of the content height.
  const float height = std::min(stage_.contentHeight() * 0.9f, 190 + rows * rowH);
  Handle<Group> view = openView("networkAchievements", "Achievements", height, std::move(onClose));
  const float cw = stage_.contentWidth(), ch = stage_.contentHeight();
  const float w = std::min(cw * 0.86f, 600.0f);
  const float top = ch / 2 - height / 2 + 108;
  int done = 0;
  for (int i = 0; i < n; ++i) {
    double percent = 0;
    if (account) {
      auto it = account->achievements.find(ids_.achievements[i]);
      if (it != account->achievements.end()) percent = it->second;
    }
    // The comparison adds 1 for a completed achievement and 0 otherwise.
    done += percent >= 100;
    // Fills the left column from top to bottom, then the right, by integer division. With 5
    // entries in 3 rows, index 3 starts the right column and index 4 sits below it. The column
    // centres lie a quarter of w to either side of the middle.
    const float x = cw / 2 - w / 4 + (i / rows) * (w / 2), y = top + (i % rows) * rowH;
    auto cell = view->newRect(x, y, w / 2 - 24, rowH - 6);
    cell->setFillColor(percent >= 100 ? Color{0.3f, 0.62f, 0.34f} : Color{0.26f, 0.3f, 0.4f});
    // The label shows the position in the configured list, counted from 1, not the achievement's
    // id.
    auto label = view->newText(
        std::to_string(i + 1) + (percent >= 100 ? "  unlocked" : "  " + percentText(percent) + "%"), x, y,
        {"", 18, 0, TextStyle::Align::center});
    label->setFillColor(1, 1, 1);
  }
  // Comes after the loop because it needs the finished count.
  auto count = view->newText(account ? std::to_string(done) + " of " + std::to_string(n) : "Not signed in",
                             cw / 2, ch / 2 - height / 2 + 70, {"", 18, 0, TextStyle::Align::center});
  count->setFillColor(0.75f, 0.78f, 0.85f);
  count->name = "networkAchievementsCount";
}

void GameNetwork::showBanner(const std::string& text) {
  // Not modal: the service's banner slides over the game and takes no touches.
  auto banner = stage_.overlayGroup().newGroup("networkBanner");
  const float cw = stage_.contentWidth();
  auto box = banner->newRect(cw / 2, 50, std::min(cw * 0.8f, 480.0f), 64);
  box->setFillColor(0.16f, 0.18f, 0.24f, 0.94f);
  auto label = banner->newText(text, cw / 2, 50, {"", 24, 0, TextStyle::Align::center});
  label->setFillColor(1, 0.9f, 0.5f);
  // The handle is captured by value, since the callback runs after this function has returned.
  timerFor(banner, kBannerTime, [banner](const TimerEvent&) { banner->removeSelf(); });
}

}  // namespace zembrio::engine
