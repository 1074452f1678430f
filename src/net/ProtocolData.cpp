#include "net/ProtocolData.h"

std::string ToString(EProtocolID id) {
    switch (id) {
        case EProtocolID::None: return "None";
        case EProtocolID::MaxSystemProtocolID: return "MaxSystemProtocolID";
        case EProtocolID::Max: return "Max";
    }
    return std::to_string(static_cast<int32_t>(id));
}
