#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "protocol/platform/login/BasePlatform.h"

class SignInService;
class Texture;
struct SignInFriend;
struct SignInUser;

/// Signs the player in to the social network, learns their name and friends, and fetches players' pictures.
///
/// The first name is kept in a small file named after the player's id, so that it shows at once on the next start.
class FacebookPlatform final : public BasePlatform {
public:
    using NameDone = Callback<bool, const std::string&>;
    using PictureDone = Callback<bool, std::shared_ptr<Texture>, const std::string&>;

    struct FacebookFriend {
        std::string facebookId;
        std::string name;
    };
    /// A friend who does not play yet, whom the player could invite.
    struct FacebookInvitableFriend {
        std::string inviteToken;
        std::string name;
        bool isDefaultPicture = true;
        std::string pictureUrl;
    };

    /// The read permissions of a sign-in, in the order they are asked for.
    inline static const std::vector<std::string> ListPermission{"gaming_profile", "gaming_user_picture", "email"};

    bool IsLoggedIn() const override;
    std::string GetID() const override;
    std::string GetName() const override { return m_facebookName; }
    std::string GetLastName() const override { return m_facebookLastName; }
    /// Forgets the name and the friends, and deletes the kept file.
    void InitData() override;
    bool InitSdk(Done initCompleteDelegate) override;
    /// With `bLoadFriend` the name and the friends are fetched too; without, a kept sign-in is reused.
    void Login(Done loginCompleteDelegate, bool bLoadFriend) override;
    void LogOut(Done LogOutCompleteDelegate) override;

    /// Answers at once, with the default picture until the real one has come; that one follows.
    void GetUserProfileTexture(const std::string& facebookId, PictureDone callback);
    void GetUserName(const std::string& facebookId, NameDone callback);
    void GetFriendList(Callback<bool> callback);
    /// Reads the kept file.
    void Load();
    /// Takes the friends to invite from the network's answer; an answer with an error leaves none.
    void ReadInvitableFriends(const std::string& error, const std::string& answer);

    const std::shared_ptr<Texture>& DefaultTexture() const { return m_DefaultTexture; }
    bool IsFriendListLoaded() const { return m_isFriendListLoaded; }
    const std::vector<FacebookFriend>& AppFriends() const { return m_appFriend; }
    const std::vector<FacebookInvitableFriend>& InvitableFriends() const { return m_invitableFriend; }
    /// Where the kept file of the signed-in player lies; empty when nobody is signed in.
    std::string UserFilePath() const;

private:
    struct UserNameLoadInfo {
        std::string facebookId;
        NameDone getUserNameCompleteDelegate;
    };
    struct ProfileLoadInfo {
        std::string facebookId;
        PictureDone getUserProfileTextureDelegate;
    };

    static SignInService& Provider();
    void OnWake() override;
    void OnFrame() override;
    void LoadNameThenFriends(Done callback);
    void OnUserQueried(bool found, const SignInUser& user);
    void OnPictureQueried(bool found, std::shared_ptr<Texture> picture);
    void OnFriendsQueried(bool found, const std::vector<SignInFriend>& friends);
    void SaveUserFile() const;

    std::shared_ptr<Texture> m_DefaultTexture;
    std::deque<UserNameLoadInfo> m_qUserNameLoadInfo;
    std::deque<ProfileLoadInfo> m_qProfileLoadInfos;
    std::map<std::string, std::shared_ptr<Texture>> m_dictProfileTexture;
    std::string m_facebookName;
    std::string m_facebookEmail;
    std::string m_facebookLastName;
    bool m_isFriendListLoaded = false;
    bool m_isProfileLoading = false;
    bool m_isUserNameLoading = false;
    std::vector<FacebookFriend> m_appFriend;
    std::vector<FacebookInvitableFriend> m_invitableFriend;
    Callback<bool> m_getFriendListDelegate;
};
