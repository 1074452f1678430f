/*
 * Passes consent, push, A/B-test and account-linking messages from the network manager to the
 * service that handles each. Notices go straight to their service, while answers also have their
 * error code checked, here or by the service. The login, clearing and guest-reset events of the
 * account and the finished steps of the tutorial then drive tracking and the platform link.
 */
#include "app/wiring/PlatformWiring.h"

#include "app/wiring/Answers.h"
#include "messages/AccountMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/news/PlayerNews.h"
#include "protocol/platform/GDPRManager.h"
#include "protocol/platform/PlatformManager.h"
#include "protocol/platform/push/PushManager.h"
#include "protocol/platform/tracking/AdJustManager.h"
#include "protocol/platform/tracking/FirebaseManager.h"
#include "quests/TutorialManager.h"

namespace {

void OnChangePlayerPrivacyPolicyAck(const GS2CProtocol_ChangePlayerPrivacyPolicyAck& ack) {
    // The consent popup blocked input with no time limit: a refusal must let the player try again, while on success
    // the blocker stays until the popup closes.
    if (ack.ErrorCode != EErrorCode::SUCCESS) Service<PlayerPrompts>().Unblock();
    // Listeners hear of the change on success only; WireSettings adds the one that refreshes an
    // open settings popup.
    if (Succeeded(ack.ErrorCode)) PlayerNews::Instance().OnChangeGDPRDelegateEvent();
}

void OnNotifyPlayerPrivacyPolicy(const GS2CProtocol_NotifyPlayerPrivacyPolicy& notice) {
    // The five values are matched by position, so their order must follow the parameters of
    // ResetGDPR.
    GDPRManager::Instance().ResetGDPR(notice.IsGDPRCountry, notice.IsAllowTargetedVideoAds, notice.IsUnder16,
                                      notice.CheckUnder16, notice.IsCheckPrivacyPolicy);
}

void OnNotifyPushConfigInfo(const GS2CProtocol_NotifyPushConfigInfo& notice) {
    PushManager::Instance().SetLocalConfigLevel(static_cast<int>(notice.PushConfigLevel));
}

void OnChangePushConfigLevel(const GS2CProtocol_ChangePushConfigLevelAck& ack) {
    // The push manager gets the code on success and on refusal alike. Succeeded comes after it and
    // is called for the notice it shows on a refusal, so its result is dropped.
    PushManager::Instance().ReceiveChangePushConfigLevel(ack.ErrorCode);
    Succeeded(ack.ErrorCode);
}

void OnNotifyABTestConfigInfoEvent(const GS2CProtocol_NotifyABTestConfigInfo& notice) {
    FirebaseManager::Instance().OnNotifyABTestConfigInfo(notice.ABTestConfigInfos);
}

// Nothing follows a success; the call is there for the notice on a refusal.
void OnChangeABTestConfigAck(const GS2CProtocol_ChangeABTestConfigAck& ack) { Succeeded(ack.ErrorCode); }

// The server's word on a refusal is the only one: it does nothing more.
void OnNotifyRejectInfoEvent(const GS2CProtocol_NotifyRejectInfo&) {}

void OnInterlockPlatformAckEvent(const GS2CProtocol_InterlockPlatformAck& ack) {
    // The whole answer goes on, error code included, and no notice is raised here.
    PlatformManager::Instance().OnInterlockPlatformAckEvent(ack);
}

void OnCheckInterlockedPlatformAckEvent(const GS2CProtocol_CheckInterlockedPlatformAck& ack) {
    PlatformManager::Instance().OnCheckInterlockedPlatformAck(ack);
}

void OnNotifyPlatformInfoEvent(const GS2CProtocol_NotifyPlatformInfo& notice) {
    PlatformManager::Instance().SetPlatformInfos(notice.PlatformInfos);
}

// Each event here is assigned, not added to, so a later assignment to the same one replaces the
// handler.
void RouteSettings(CNetworkManager& net) {
    net.NotifyPlayerPrivacyPolicyEvent = &OnNotifyPlayerPrivacyPolicy;
    net.ChangePlayerPrivacyPolicyAckEvent = &OnChangePlayerPrivacyPolicyAck;
    net.NotifyPushConfigInfoEvent = &OnNotifyPushConfigInfo;
    net.ChangePushConfigLevelAckEvent = &OnChangePushConfigLevel;
    net.NotifyABTestConfigInfoEvent = &OnNotifyABTestConfigInfoEvent;
    net.ChangeABTestConfigAckEvent = &OnChangeABTestConfigAck;
    net.NotifyRejectInfoEvent = &OnNotifyRejectInfoEvent;
}

void RouteLinking(CNetworkManager& net) {
    net.InterlockPlatformAckEvent = &OnInterlockPlatformAckEvent;
    net.CheckInterlockedPlatformAckEvent = &OnCheckInterlockedPlatformAckEvent;
    net.NotifyPlatformInfoEvent = &OnNotifyPlatformInfoEvent;
}

void FollowAccount(AccountManager& account) {
    account.LoggedIn.Add([](const GS2CProtocol_LoginAck& ack) {
        // The crash reports take the player's ID as text, while the next call takes it as the
        // number it is.
        FirebaseManager::Instance().SetCrashlyticsPID(std::to_string(ack.PID));
        AdJustManager::Instance().AJPidRegistered(ack.PID);
        AdJustManager::Instance().StartSendLoginLog();
    });
    account.Cleared.Add([] { PlatformManager::Instance().InitData(EPlatform::FACEBOOK); });
    // A reset to guest does what clearing does and also logs out of the platform, after its data
    // is reset.
    account.ResettingToGuest.Add([] {
        PlatformManager::Instance().InitData(EPlatform::FACEBOOK);
        PlatformManager::Instance().LogOut(EPlatform::FACEBOOK, nullptr);
    });
}

}  // namespace

void WirePlatform() {
    // It must be in the scene from the start to hear when the game goes to the background.
    PushManager::Instance();
    RouteSettings(CNetworkManager::Instance());
    RouteLinking(CNetworkManager::Instance());
    FollowAccount(AccountManager::Instance());
    TutorialManager::Instance().StepCompleted.Add([](int step) {
        // The step is padded with zeros to three digits, so step 7 is logged as Tutorial_Step007,
        // while the next line sends the plain number 7.
        FirebaseManager::Instance().LogEvent(fmt::format("Tutorial_Step{:03}", step));
        AdJustManager::Instance().AJTutorial(step);
    });
}
