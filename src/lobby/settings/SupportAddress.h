#pragma once

#include <string>
#include <string_view>

/// The address of the support page, from the configured format with its seven arguments.
namespace SupportAddress {

/// Every byte outside the unreserved characters of an address as %XX.
std::string Escape(std::string_view text);
/// The configured format filled in; empty when there is no format or it does not fit.
std::string Make(std::string_view deviceModel, std::string_view operatingSystem);
/// The model and system of the machine the game runs on.
std::string DeviceModel();
std::string OperatingSystem();

}  // namespace SupportAddress
