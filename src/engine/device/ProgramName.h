#pragma once

#include <string>

/// How the desktop knows the program. The application gives it, so that the engine names no game.
struct ProgramName {
    /// Lower case, as in the program's folders (`UserFolders::Locate`): it names the keyring's entries.
    std::string id;
    /// What the window's title bar and the keyring's list show.
    std::string title;
};
