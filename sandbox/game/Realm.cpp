#include "sandbox/game/Realm.h"

#include "base/text/Parse.h"

namespace sandbox {

int Realm::Config(const std::string& key) const {
    const CRefCommonConfig* row = tables.FindRefCommonConfig(key);
    return row ? ParseNumber<int>(row->Value).value_or(0) : 0;
}

}  // namespace sandbox
