/*
 * Turns a social network's asynchronous answers into the player's name, a friend list and
 * pictures. A sign-in with friends, or a start that finds the player signed in, goes through
 * LoadNameThenFriends: kept file, name query, friend query, then the caller's callback. Name and
 * picture requests wait in two queues that OnFrame feeds to the service, and the answer handlers
 * take off the head and call back. A name request, and whatever is chained behind it, therefore
 * advances only while frames run. The kept file is found through the signed-in id, so it must be
 * handled while the service still reports that id.
 */
#include "protocol/platform/login/FacebookPlatform.h"

#include <nlohmann/json.hpp>

#include "assets/ResourceManager.h"
#include "base/Random.h"
#include "base/files/Files.h"
#include "base/files/UserFolders.h"
#include "base/time/Clock.h"
#include "core/util/TimeHelper.h"
#include "engine/render/Texture.h"
#include "protocol/PlayerPrompts.h"
#include "protocol/platform/login/SignInServices.h"

namespace {

constexpr char json_name[] = "name";
constexpr std::string_view kDefaultPicture = "UI/Textures/DefaultProfile";
// The least width and height, in pixels, that a fetched picture needs: 128 x 128 is accepted, 127
// x 200 is dropped.
constexpr int kPictureSize = 128;
/// A kept token nearer its end than this is used as it is.
constexpr double kRefreshAfterDays = 10;
constexpr float kLinkTimeLimit = 15;
constexpr float kSecondsBeforeDark = 1;

}  // namespace

SignInService& FacebookPlatform::Provider() { return SignInServices::Instance().For(EPlatform::FACEBOOK); }

void FacebookPlatform::OnWake() {
    m_DefaultTexture = ResourceManager::LoadTexture(kDefaultPicture);
    // The game stands still while the network's own screens are in front of it.
    Provider().Covering.Add(this, [](bool covered) { covered ? TimeHelper::Pause() : TimeHelper::Resume(); });
}

bool FacebookPlatform::IsLoggedIn() const { return Provider().IsSignedIn(); }

std::string FacebookPlatform::GetID() const { return Provider().User().id; }

std::string FacebookPlatform::UserFilePath() const {
    // The id comes from outside; one that could name another file names none.
    const std::string id = GetID();
    if (!IsPlainFileName(id)) return {};
    return (World::Current().Require<UserFolders>().cache / id).string();
}

// Must run while the service still reports the player's id, since the file to delete is named
// after it. The queued requests and the cached pictures are kept.
void FacebookPlatform::InitData() {
    m_facebookName.clear();
    m_facebookEmail.clear();
    m_isFriendListLoaded = false;
    m_appFriend.clear();
    m_invitableFriend.clear();
    if (const std::string path = UserFilePath(); !path.empty()) {
        // With an error code passed in, remove does not throw for a file that cannot be deleted,
        // and a file that is already gone is no error.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

void FacebookPlatform::Load() {
    const std::string path = UserFilePath();
    if (path.empty()) return;
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text) return;
    // With exceptions turned off, malformed text gives a discarded value that is not an object, so
    // a damaged file leaves the current name as it was.
    const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
    if (file.is_object() && file.contains(json_name) && file[json_name].is_string())
        m_facebookName = file[json_name].get<std::string>();
}

void FacebookPlatform::SaveUserFile() const {
    const std::string path = UserFilePath();
    if (path.empty()) return;
    // Escaped to plain ASCII, so that the file reads the same whatever the reader's encoding.
    const std::string text = nlohmann::json{{json_name, m_facebookName}}.dump(-1, ' ', true);
    (void)WriteFileSafely(path, AsBytes(text), FileAccess::OwnerOnly);
}

// When the service is already up, an absent sign-in returns false and the callback is dropped. On
// a first start the callback gets true even if nobody is signed in, so a caller that needs a
// player must ask IsLoggedIn as well.
bool FacebookPlatform::InitSdk(Done initCompleteDelegate) {
    if (Provider().IsInitialised()) {
        if (!IsLoggedIn()) return false;
        LoadNameThenFriends(std::move(initCompleteDelegate));
        return true;
    }
    Provider().Initialise({this, [this, initCompleteDelegate](bool) {
                               if (IsLoggedIn()) return LoadNameThenFriends(initCompleteDelegate);
                               initCompleteDelegate(EPlatform::FACEBOOK, true);
                           }});
    return true;
}

// The kept name is loaded first, so GetName can answer while the query is still under way. The
// outcome of the name query is ignored; what the callback receives is whether the friend list
// loaded.
void FacebookPlatform::LoadNameThenFriends(Done callback) {
    Load();
    GetUserName(GetID(), {this, [this, callback](bool, const std::string&) {
                              GetFriendList([callback](bool loaded) { callback(EPlatform::FACEBOOK, loaded); });
                          }});
}

void FacebookPlatform::Login(Done loginCompleteDelegate, bool bLoadFriend) {
    // Without friends, the service's user record decides: an empty id means a new sign-in. That
    // sign-in is judged by IsLoggedIn afterwards, not by the result passed in.
    if (!bLoadFriend) {
        const SignInUser user = Provider().User();
        if (user.id.empty()) {
            Provider().SignIn(ListPermission, {this, [this, loginCompleteDelegate](SignInResult) {
                                                   loginCompleteDelegate(EPlatform::FACEBOOK, IsLoggedIn());
                                               }});
        } else if (user.tokenExpiry > Service<Clock>().UtcNow().AddDays(kRefreshAfterDays)) {
            Provider().RefreshToken(
                [loginCompleteDelegate](bool loggedIn) { loginCompleteDelegate(EPlatform::FACEBOOK, loggedIn); });
        } else {
            loginCompleteDelegate(EPlatform::FACEBOOK, true);
        }
        return;
    }
    // The loaded flag has to fall before the chain reaches GetFriendList, which would otherwise
    // answer true at once and leave the lists just emptied here unfilled.
    m_isFriendListLoaded = false;
    m_appFriend.clear();
    m_invitableFriend.clear();
    Provider().SignIn(ListPermission, {this, [this, loginCompleteDelegate](SignInResult) {
                                           PlayerPrompts& prompts = Service<PlayerPrompts>();
                                           // The block is lifted before the outcome is looked at,
                                           // so the failure path leaves none behind; success sets
                                           // a new one for the loading that follows.
                                           prompts.Unblock();
                                           if (!IsLoggedIn()) {
                                               LogOut(nullptr);
                                               return loginCompleteDelegate(EPlatform::FACEBOOK, false);
                                           }
                                           prompts.BlockAndDarken(kLinkTimeLimit, kSecondsBeforeDark);
                                           LoadNameThenFriends(loginCompleteDelegate);
                                       }});
}

void FacebookPlatform::LogOut(Done LogOutCompleteDelegate) {
    // InitData comes before SignOut because it needs the id of the player who is leaving to find
    // the kept file.
    InitData();
    if (Provider().IsInitialised()) Provider().SignOut();
    LogOutCompleteDelegate(EPlatform::FACEBOOK, true);
}

// Only queues the request; OnFrame sends it. Requests for the same id are not merged, so each gets
// its own query and its own answer.
void FacebookPlatform::GetUserName(const std::string& facebookId, NameDone callback) {
    m_qUserNameLoadInfo.push_back({facebookId, std::move(callback)});
}

void FacebookPlatform::GetUserProfileTexture(const std::string& facebookId, PictureDone callback) {
    if (const auto kept = m_dictProfileTexture.find(facebookId); kept != m_dictProfileTexture.end() && kept->second)
        return callback(true, kept->second, facebookId);
    callback(false, m_DefaultTexture, facebookId);
    m_qProfileLoadInfos.push_back({facebookId, std::move(callback)});
}

void FacebookPlatform::GetFriendList(Callback<bool> callback) {
    // Once loaded, the list is served without a new query until InitData or a Login with friends
    // resets the flag. There is a single callback slot, so a second request made during a query
    // replaces the first one's callback.
    if (m_isFriendListLoaded) return callback(true);
    m_getFriendListDelegate = std::move(callback);
    Provider().QueryFriends({this, &FacebookPlatform::OnFriendsQueried});
}

void FacebookPlatform::OnFrame() {
    // One question of each kind at a time; the head stays queued until its answer.
    if (!m_isUserNameLoading && !m_qUserNameLoadInfo.empty()) {
        // The flag is raised before the query goes out, so an answer arriving inside the call can
        // still lower it; raised afterwards, it would stay up and stall the queue.
        m_isUserNameLoading = true;
        Provider().QueryUser(m_qUserNameLoadInfo.front().facebookId, {this, &FacebookPlatform::OnUserQueried});
    }
    if (!m_isProfileLoading && !m_qProfileLoadInfos.empty()) {
        m_isProfileLoading = true;
        Provider().QueryPicture(m_qProfileLoadInfos.front().facebookId, {this, &FacebookPlatform::OnPictureQueried});
    }
}

void FacebookPlatform::OnUserQueried(bool found, const SignInUser& user) {
    m_isUserNameLoading = false;
    const bool success = found && !user.id.empty() && !user.firstName.empty();
    const std::string name = success ? user.firstName : std::string();
    // The same query serves any player's name, so only an answer about the signed-in player may
    // change the own name fields and the kept file.
    if (success && user.id == GetID()) {
        m_facebookName = user.firstName;
        m_facebookEmail = user.email;
        m_facebookLastName = user.lastName;
        if (IsLoggedIn()) SaveUserFile();
    }
    // InitData leaves the queue alone, so the head is still the request this answer belongs to. It
    // is taken off before its callback runs, which lets the callback queue another name without
    // disturbing the entry being answered.
    if (m_qUserNameLoadInfo.empty()) return;
    const UserNameLoadInfo head = std::move(m_qUserNameLoadInfo.front());
    m_qUserNameLoadInfo.pop_front();
    head.getUserNameCompleteDelegate(success, name);
}

void FacebookPlatform::OnPictureQueried(bool found, std::shared_ptr<Texture> picture) {
    m_isProfileLoading = false;
    if (!found || !picture || picture->Width() < kPictureSize || picture->Height() < kPictureSize) picture = nullptr;
    if (m_qProfileLoadInfos.empty()) return;
    const ProfileLoadInfo head = std::move(m_qProfileLoadInfos.front());
    m_qProfileLoadInfos.pop_front();
    m_dictProfileTexture.try_emplace(head.facebookId, picture);
    // An unusable picture brings no second call: the caller keeps the default one it was given at
    // the start.
    if (picture) head.getUserProfileTextureDelegate(true, picture, head.facebookId);
}

void FacebookPlatform::OnFriendsQueried(bool found, const std::vector<SignInFriend>& friends) {
    m_appFriend.clear();
    // On failure the loaded flag stays down, so the next GetFriendList asks the service again.
    if (!found) return m_getFriendListDelegate(false);
    m_isFriendListLoaded = true;
    std::vector<SignInFriend> left = friends;
    Random& random = Service<Random>();
    // Friends are drawn at random and removed from the copy, so each is considered once and the
    // resulting order is shuffled. Entries that are not installed, or lack an id or a first name,
    // are drawn too but left out.
    while (!left.empty()) {
        const auto picked = left.begin() + random.Range(0, static_cast<int>(left.size()));
        if (picked->installed && !picked->id.empty() && !picked->firstName.empty())
            m_appFriend.push_back({picked->id, picked->firstName});
        left.erase(picked);
    }
    m_getFriendListDelegate(true);
}

void FacebookPlatform::ReadInvitableFriends(const std::string& error, const std::string& answer) {
    m_invitableFriend.clear();
    if (!error.empty()) return;
    const nlohmann::json json = nlohmann::json::parse(answer, nullptr, false);
    if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) return;
    for (const nlohmann::json& entry : json["data"]) {
        // An entry missing one of the three keys is skipped whole, whereas a key with the wrong
        // type only leaves its field empty: a numeric id gives an entry with an empty inviteToken.
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("first_name") || !entry.contains("picture"))
            continue;
        FacebookInvitableFriend invitable{
            entry["id"].is_string() ? entry["id"].get<std::string>() : std::string(),
            entry["first_name"].is_string() ? entry["first_name"].get<std::string>() : std::string()};
        const nlohmann::json& picture = entry["picture"];
        if (picture.is_object() && picture.contains("data") && picture["data"].is_object()) {
            const nlohmann::json& data = picture["data"];
            // The address and the silhouette flag are taken together or not at all; otherwise the
            // entry keeps an empty address and counts as having the default picture.
            if (data.contains("url") && data["url"].is_string() && data.contains("is_silhouette") &&
                data["is_silhouette"].is_boolean()) {
                invitable.pictureUrl = data["url"].get<std::string>();
                invitable.isDefaultPicture = data["is_silhouette"].get<bool>();
            }
        }
        m_invitableFriend.push_back(std::move(invitable));
    }
}
