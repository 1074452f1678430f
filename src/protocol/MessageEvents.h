#pragma once

#include "base/Callback.h"
#include "messages/Fwd.h"

/// One callback for each message of the game server, named in `FOR_EACH_SERVER_MESSAGE`. A message whose callback is
/// unset is dropped.
struct MessageEvents {
    template <class Record>
    using On = Callback<const Record&>;

#define MESSAGE_CALLBACK_Fail(name, callback) On<GS2CProtocol_##name> callback;
#define MESSAGE_CALLBACK_Ignore(name, callback) On<GS2CProtocol_##name> callback;
#define MESSAGE_CALLBACK_NoHandler(name, callback)
#define MESSAGE_CALLBACK(name, id, callback, absent) MESSAGE_CALLBACK_##absent(name, callback)
    FOR_EACH_SERVER_MESSAGE(MESSAGE_CALLBACK)
#undef MESSAGE_CALLBACK
#undef MESSAGE_CALLBACK_NoHandler
#undef MESSAGE_CALLBACK_Ignore
#undef MESSAGE_CALLBACK_Fail
};
