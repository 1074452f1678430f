#pragma once

#include <map>
#include <string>
#include <string_view>

#include "assets/download/WWWObject.h"

/// Finished downloads kept for their key, which is compared in lower case.
class WWWMemory {
public:
    /// False when the key is present already.
    bool Add(const WWWObject& wwwObject);
    /// Null for an empty or absent key.
    const WWWObject* Find(std::string_view privateKey) const;
    bool IsExist(std::string_view privateKey) const { return Find(privateKey) != nullptr; }
    /// Releases the download; false when the key is absent or its download is still running.
    bool Delete(std::string_view privateKey);
    void Clear();

private:
    std::map<std::string, WWWObject, std::less<>> m_objects;
};
