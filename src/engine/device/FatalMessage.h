#pragma once

#include <string>

/// Tells the player why the game cannot go on: on standard error, and in a message box where a display allows one,
/// since a game started from a launcher has no terminal to read. An unattended run (`CI` set) gets no box, as nobody
/// would close it.
void ShowFatalMessage(const std::string& text);
