// The one place where the game's encoders and decoders are compiled.

#include "messages/Catalogue.h"
#include "net/wire/RecordCodec.h"

#define DEFINE_REQUEST(name, id) DEFINE_RECORD_CODEC(C2GSProtocol_##name)
#define DEFINE_SERVER_MESSAGE(name, ...) DEFINE_RECORD_CODEC(GS2CProtocol_##name)

FOR_EACH_REQUEST(DEFINE_REQUEST)
FOR_EACH_SERVER_MESSAGE(DEFINE_SERVER_MESSAGE)
