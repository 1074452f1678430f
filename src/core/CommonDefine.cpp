#include "core/CommonDefine.h"

#include "base/Format.h"
#include "base/Text.h"

std::string CommonDefine::FlagPath(std::string_view flag) { return "Flag/" + ToLower(Trim(flag)); }

std::string CommonDefine::PIDToUID(int64_t pid) {
    constexpr int64_t kOffset = 9999;
    return Format("{0:000000000}", pid + kOffset);
}
