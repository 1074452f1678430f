/*
 * Keeps download objects by their private key, lower-cased on every access so that case does not
 * matter.
 */
#include "assets/download/WWWMemory.h"

#include "base/text/Text.h"
#include "net/HttpClient.h"

bool WWWMemory::Add(const WWWObject& wwwObject) {
    // The first object under a key stays; a second one is not stored and gives false.
    return m_objects.try_emplace(ToLower(wwwObject.privateKey), wwwObject).second;
}

const WWWObject* WWWMemory::Find(std::string_view privateKey) const {
    if (privateKey.empty()) return nullptr;
    const auto found = m_objects.find(ToLower(privateKey));
    return found == m_objects.end() ? nullptr : &found->second;
}

bool WWWMemory::Delete(std::string_view privateKey) {
    const auto found = m_objects.find(ToLower(privateKey));
    // An object whose transfer is absent or still running is kept, and the caller gets false.
    if (found == m_objects.end() || !found->second.www || !found->second.www->IsDone()) return false;
    m_objects.erase(found);
    return true;
}

void WWWMemory::Clear() { m_objects.clear(); }
