#include "net/ResourceCheck.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "net/NetError.h"

namespace {

/// Calls `visit(key, field)` for every item of an answer.
template <class Result, class Visit>
void ForEachItem(Result& result, Visit visit) {
    visit("ErrorCode", result.ErrorCode);
    visit("ServerGroupType", result.ServerGroupType);
    visit("ResourceVersion", result.ResourceVersion);
    visit("MarketURL", result.MarketURL);
    visit("RecommendUpdate", result.IsRecommendUpdate);
    visit("RefsFileName", result.RefsFileName);
    visit("BaseAssetURL", result.BaseAssetURL);
    visit("AvFileName", result.AvFileName);
    visit("LocalFileName", result.LocalFileName);
    visit("ServerURL", result.ServerURL);
    visit("MaintenanceURL", result.MaintenanceURL);
    visit("RemainMaintenanceSec", result.RemainMaintenanceSec);
}

template <class Number>
bool Parse(std::string_view text, Number& field) {
    const auto number = ParseNumber<int>(Trim(text));
    if (number) field = static_cast<Number>(*number);
    return number.has_value();
}

bool Parse(std::string_view text, EServerGroupType& field) {
    return boost::describe::enum_from_string(std::string(Trim(text)).c_str(), field) || Parse<>(text, field);
}

bool Parse(std::string_view text, bool& field) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return false;
    field = word == "true";
    return true;
}

bool Parse(std::string_view text, std::string& field) {
    field = text;
    return true;
}

template <class Value>
std::string ToText(const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<Value, bool>) {
        return value ? "True" : "False";
    } else if constexpr (boost::describe::has_describe_enumerators<Value>::value) {
        return boost::describe::enum_to_string(value, std::to_string(static_cast<int>(value)).c_str());
    } else {
        return std::to_string(static_cast<int>(value));
    }
}

}  // namespace

std::string ResourceCheck::WriteRequest(const CBuildVersion& version, EStoreType store, int resourceVersion,
                                        EServerGroupType group) {
    return fmt::format(R"({{"BuildVersion":"{}", "StoreType":"{}", "ResourceVersion":"{}", "ServerGroupType":"{}"}})",
                       version.ToDetailString(), ToText(store), resourceVersion, ToText(group));
}

void ResourceCheck::ReadAnswer(std::string_view text, CResultResourceServer& result) {
    for (const std::string_view item : Split(text, ",")) {
        const auto parts = Split(item, "$");
        if (parts.size() != 2) throw NetError("Invalid ResultInfo");
        ForEachItem(result, [&](std::string_view key, auto& field) {
            if (key == parts[0] && !Parse(parts[1], field)) throw NetError(fmt::format("Invalid {}", key));
        });
    }
}

std::string ResourceCheck::WriteAnswer(const CResultResourceServer& result) {
    std::vector<std::string> items;
    ForEachItem(result, [&](std::string_view key, const auto& field) {
        const std::string value = ToText(field);
        if (value.find_first_of(",$") != std::string::npos) throw NetError(fmt::format("{} holds a separator", key));
        items.push_back(fmt::format("{}${}", key, value));
    });
    return fmt::format("{}", fmt::join(items, ","));
}
