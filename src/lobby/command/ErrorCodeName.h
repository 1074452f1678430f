#pragma once

#include <string>

#include "messages/ErrorCode.h"

/// The code's name as the server's table spells it, or its number when it has none.
std::string ErrorCodeName(EErrorCode code);
