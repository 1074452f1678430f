#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/session/CProtocolMethod.h"

/// The ids and the handlers that one module brings.
struct ProtocolDeclarations {
    std::vector<std::pair<EProtocolID, std::string>> names;
    std::vector<CProtocolMethod> systemMethods;
    std::vector<CProtocolMethod> contentsMethods;
};

/// The dispatch tables. They are filled before the first connection and only read from then on.
class CProtocolMethodManager {
public:
    /// Checks the declarations and fills the tables; false with `errorString` set at the first one that is wrong.
    bool Initialize(const std::vector<ProtocolDeclarations>& modules, std::string& errorString);

    const CProtocolMethod* FindProtocolMethod(EProtocolID id) const;
    bool IsDefinedProtocol(EProtocolID id) const { return m_names.contains(id); }
    /// Such as "C2SSystemProtocol.AuthReq"; empty for an id that is not declared.
    std::string FindProtocolName(EProtocolID id) const;

    /// Hands a message to its handler. Throws `NetError` when there is none or it cannot be read.
    void Dispatch(const CMessage& message, ByteView sharedKey = {}) const;

private:
    void Fill(const std::vector<ProtocolDeclarations>& modules);
    void AddMethod(const CProtocolMethod& method, bool isSystem);

    std::map<EProtocolID, std::string> m_names;
    std::map<EProtocolID, CProtocolMethod> m_methods;
};
