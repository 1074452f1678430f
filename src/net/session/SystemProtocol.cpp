/*
 * Applies `DEFINE_RECORD_CODEC` to each of the seven records that SystemProtocol.h describes; a
 * record added there belongs in this list too.
 */
#include "net/session/SystemProtocol.h"

#include "net/wire/RecordCodec.h"

DEFINE_RECORD_CODEC(C2SSystemProtocolData::CAuthReq)
DEFINE_RECORD_CODEC(C2SSystemProtocolData::CNotifyRecvedProtocolInfos)
DEFINE_RECORD_CODEC(C2SSystemProtocolData::CNotifyPingInfo)
DEFINE_RECORD_CODEC(S2CSystemProtocolData::CAuthAck)
DEFINE_RECORD_CODEC(S2CSystemProtocolData::CNotifyRecvedProtocolInfos)
DEFINE_RECORD_CODEC(S2CSystemProtocolData::CNotifyPongInfo)
DEFINE_RECORD_CODEC(CPData_NotifyMessages)
