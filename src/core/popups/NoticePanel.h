#pragma once

#include <string>

#include "core/popups/UIPopupPanel.h"

enum class NoticeType {
    None,
    ErrorCode,
    NetworkUnStable,
    UpdateApp,
    ForceUpdateApp,
    GameQuit,
    GiveupBattle,
    CannotShowAds,
    PatchFail,
    GoldBar_GotoShop,
};

enum class NoticeButtonType { Ok, CancelOk };

struct Notice {
    NoticeType type = NoticeType::None;
    NoticeButtonType buttons = NoticeButtonType::Ok;
    Callback<> onOk;
    Callback<> onCancel;
    /// Without a message the type's own texts are shown and the title is ignored.
    std::string message;
    std::string title;
};

/// What the popup manager needs of the screen that shows notices.
class NoticePanel : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelPopupCommon";

    /// Replaces the notice that is shown, whose callbacks never run. Does not open the popup.
    virtual void SetNoticePopup(Notice notice) = 0;
    /// The type of the notice that is up; `None` while the popup is closed.
    virtual NoticeType ShownType() const = 0;
};
