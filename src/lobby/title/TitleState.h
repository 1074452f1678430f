#pragma once

/// The steps of the title sequence, in their order.
enum class TitleState {
    None = -1,
    TitleIntro,
    ResouceServerCheck,
    ForceUpdateApp,
    FacebookInit,
    GameServerLogin,
    PrivacyPolicy,
    FacebookLogin,
    FetchABTest,
    Connected,
};
