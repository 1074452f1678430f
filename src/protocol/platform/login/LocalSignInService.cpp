#include "protocol/platform/login/LocalSignInService.h"

#include "base/files/Files.h"
#include "protocol/platform/PlatformCallbacks.h"

namespace {

constexpr char kSignedIn[] = "signed-in";

}  // namespace

LocalSignInService::LocalSignInService(SignInUser user, std::filesystem::path file)
    : Player(std::move(user)), m_file(std::move(file)) {
    m_signedIn = !m_file.empty() && ReadTextFile(m_file).value_or("") == kSignedIn;
}

void LocalSignInService::Keep(bool signedIn) {
    m_signedIn = signedIn;
    if (m_file.empty()) return;
    (void)WriteFileSafely(m_file, AsBytes(signedIn ? kSignedIn : ""), FileAccess::OwnerOnly);
}

void LocalSignInService::Initialise(Callback<bool> done) {
    PlatformCallbacks::Later({this, [this, done] {
                                  m_initialised = true;
                                  done(true);
                              }});
}

void LocalSignInService::SignIn(const std::vector<std::string>& permissions, Callback<SignInResult> done) {
    Permissions = permissions;
    PlatformCallbacks::Later({this, [this, done] {
                                  Keep(Outcome == SignInResult::Succeeded);
                                  done(Outcome);
                              }});
}

void LocalSignInService::RefreshToken(Callback<bool> done) {
    PlatformCallbacks::Later({this, [this, done] {
                                  if (m_signedIn) ++Refreshes;
                                  done(m_signedIn);
                              }});
}

void LocalSignInService::QueryUser(std::string id, Callback<bool, const SignInUser&> done) {
    PlatformCallbacks::Later({this, [this, id = std::move(id), done] {
                                  if (id == Player.id) return done(true, Player);
                                  for (const SignInFriend& each : Friends) {
                                      if (each.id == id)
                                          return done(true, SignInUser{.id = each.id, .firstName = each.firstName});
                                  }
                                  done(false, SignInUser{});
                              }});
}

void LocalSignInService::QueryFriends(Callback<bool, const std::vector<SignInFriend>&> done) {
    PlatformCallbacks::Later({this, [this, done] {
                                  if (!m_signedIn) return done(false, {});
                                  done(true, Friends);
                              }});
}

void LocalSignInService::QueryPicture(std::string /*id*/, Callback<bool, std::shared_ptr<Texture>> done) {
    PlatformCallbacks::Later([done] { done(false, nullptr); });
}
