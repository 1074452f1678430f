/*
 * Builds a table of protocol names and a table of handlers, both keyed by id, and routes messages
 * through the second. `Initialize` empties both and runs `Fill`, which enters the names of every
 * module before any handler, because `AddMethod` refuses an id without a name. A wrong declaration
 * travels as a `NetError` and ends as the error string. `Dispatch` then finds the handler by the
 * message's id and invokes it.
 */
#include "net/session/CProtocolMethodManager.h"

#include <fmt/format.h>

bool CProtocolMethodManager::Initialize(const std::vector<ProtocolDeclarations>& modules, std::string& errorString) {
    errorString.clear();
    m_names.clear();
    m_methods.clear();
    try {
        Fill(modules);
        return true;
    } catch (const NetError& error) {
        errorString = error.what();
        return false;
    }
}

void CProtocolMethodManager::Fill(const std::vector<ProtocolDeclarations>& modules) {
    // One module with a non-empty list is enough. With no modules at all, `all_of` is true for the
    // empty range, so the first check throws.
    const auto require = [&modules](auto list, const char* failure) {
        const auto lacks = [list](const ProtocolDeclarations& each) { return (each.*list).empty(); };
        if (std::all_of(modules.begin(), modules.end(), lacks)) throw NetError(failure);
    };
    require(&ProtocolDeclarations::names, "Not Exist ProtocolDefiner");
    require(&ProtocolDeclarations::systemMethods, "Not Exist SystemProtocolHandler");
    require(&ProtocolDeclarations::contentsMethods, "Not Exist ContentsProtocolHandler");

    for (const ProtocolDeclarations& each : modules) {
        for (const auto& [id, name] : each.names) {
            if (m_names.try_emplace(id, name).second) continue;
            throw NetError(fmt::format("Duplicate ProtocolID - ID : {} Name : {}", ToString(id), name));
        }
    }
    for (const ProtocolDeclarations& each : modules) {
        for (const CProtocolMethod& method : each.systemMethods) AddMethod(method, true);
    }
    for (const ProtocolDeclarations& each : modules) {
        for (const CProtocolMethod& method : each.contentsMethods) AddMethod(method, false);
    }
}

// The id must have a name, belong to the kind of list that it came from, and be new. The name is
// checked first so that the later messages can quote it.
void CProtocolMethodManager::AddMethod(const CProtocolMethod& method, bool isSystem) {
    const EProtocolID id = method.ProtocolID();
    if (!IsDefinedProtocol(id)) {
        throw NetError(fmt::format("Not Defined {}ProtocolID - ID : {}", isSystem ? "System " : "", ToString(id)));
    }
    const std::string subject = fmt::format("{} ProtocolID - ID : {} Name : {}", isSystem ? "System" : "Contents",
                                            ToString(id), FindProtocolName(id));
    if (IsSystemProtocol(id) != isSystem) throw NetError("Not " + subject);
    if (!m_methods.try_emplace(id, method).second) throw NetError("Duplicate " + subject);
}

// The pointer goes into `m_methods` and holds until the next `Initialize` clears the map.
const CProtocolMethod* CProtocolMethodManager::FindProtocolMethod(EProtocolID id) const {
    const auto found = m_methods.find(id);
    return found == m_methods.end() ? nullptr : &found->second;
}

std::string CProtocolMethodManager::FindProtocolName(EProtocolID id) const {
    const auto found = m_names.find(id);
    return found == m_names.end() ? "" : found->second;
}

// A handler's own failure leaves as `HandlerError`, which is also a `NetError`, so a caller that
// tells them apart must catch `HandlerError` first.
void CProtocolMethodManager::Dispatch(const CMessage& message, ByteView sharedKey) const {
    const CProtocolMethod* method = FindProtocolMethod(message.ProtocolID());
    if (!method) throw NetError("Invalid Protocol : " + ToString(message.ProtocolID()));
    method->Invoke(message, sharedKey);
}
