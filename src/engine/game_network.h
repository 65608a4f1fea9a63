// A local stand-in for the platform's game network (Game Center, Google Play Games): the
// player's account, achievements and leaderboard scores live in an account file in the data
// folder, and every request is answered on a later tick through the engine's timers, never
// inside the request itself, as the real services answer.
//
//   GameNetwork network(scheduler, stage, files, ids.network(store), NetworkMode::SignedIn);
//   network.init([](const NetworkAnswer& a) { ... });              // Apple: signed in or not
//   network.login(false, listener);                                // Google: silent sign-in
//   network.loadAchievements(listener);                            // kind Achievements
//   network.reportAchievement(id, 100, true, listener);            // idempotent
//   network.submitScore(leaderboardId, 57, listener);              // keeps the maximum
//   network.showLeaderboards([] { /* closed */ });                 // a modal overlay
//
// The mode says how it answers: signed in, refused (not signed in), cancelled (the player
// cancelled the sign-in, error code 2), error (the service fails to start) or silent (nothing
// ever answers). Only the identifiers it was given are accepted.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/service_ids.h"
#include "engine/settings.h"
#include "engine/stage.h"

namespace zembrio::engine {

struct AchievementEntry {
  std::string id;
  bool completed = false;
  double percent = 0;
};

struct NetworkAnswer {
  enum class Kind { Init, Login, Achievements, LocalScore, ScoreSubmitted, AchievementReported };
  Kind kind = Kind::Init;
  bool isError = false;
  int errorCode = 0;  // 1 not signed in, 2 cancelled by the player, 3 the service failed, 4 unknown id
  std::string errorMessage;
  bool signedIn = false;  // Init, Login
  std::string playerId;
  bool hasList = false;  // Achievements
  std::vector<AchievementEntry> achievements;
  std::optional<long long> score;  // LocalScore: the player's, when the board has one
};
using NetworkListener = std::function<void(const NetworkAnswer&)>;

// What the account file keeps.
struct NetworkAccount {
  std::string playerId;
  std::map<std::string, double> achievements;  // id -> percent
  std::map<std::string, long long> scores;     // leaderboard id -> best
};

class GameNetwork {
 public:
  static constexpr const char* kAccountFile = "gamenetwork/account.json";
  static constexpr Millis kAnswerDelay = 300;
  static constexpr int kNotSignedIn = 1, kCancelled = 2, kServiceError = 3, kUnknownId = 4;

  GameNetwork(Scheduler& scheduler, Stage& stage, const Files& files, ServiceIds::Network ids,
              NetworkMode mode);
  ~GameNetwork();
  GameNetwork(const GameNetwork&) = delete;
  GameNetwork& operator=(const GameNetwork&) = delete;

  NetworkMode mode() const { return mode_; }
  void setMode(NetworkMode mode) { mode_ = mode; }
  const ServiceIds::Network& ids() const { return ids_; }

  // Starts the service. On Apple the answer says whether the player is signed in; elsewhere it
  // only says whether the service started (then sign in with login()).
  void init(NetworkListener listener, bool answersSignIn);
  // A sign-in; `userInitiated` false is the silent one.
  void login(bool userInitiated, NetworkListener listener);
  // At once: whether the player is signed in now.
  bool isConnected() const { return signedIn_; }
  void loadAchievements(NetworkListener listener);
  void reportAchievement(const std::string& id, double percent, bool showBanner, NetworkListener listener);
  void loadLocalScore(const std::string& leaderboard, NetworkListener listener);
  void submitScore(const std::string& leaderboard, long long value, NetworkListener listener);
  // The standard views, as modal overlays; `onClose` runs when the player closes them.
  void showLeaderboards(std::function<void()> onClose);
  void showAchievements(std::function<void()> onClose);

  // The account as the file holds it; none when it is missing or unreadable.
  std::optional<NetworkAccount> account() const;
  // Requests sent so far, for tests ("init", "login silent", "report ID 100", ...).
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  void answerLater(NetworkAnswer answer, NetworkListener listener);
  bool writeAccount(const NetworkAccount& account) const;
  // The account a signed-in player has, made on first sign-in.
  std::optional<NetworkAccount> signedInAccount();
  NetworkAnswer notSignedIn(NetworkAnswer::Kind kind) const;
  void showBanner(const std::string& text);
  Handle<Group> openView(const std::string& name, const std::string& title, float height,
                         std::function<void()> onClose);

  Scheduler& scheduler_;
  Stage& stage_;
  const Files& files_;
  ServiceIds::Network ids_;
  NetworkMode mode_;
  bool signedIn_ = false;
  std::vector<std::string> requests_;
  std::vector<TaskHandle> pending_;
};

}  // namespace zembrio::engine
