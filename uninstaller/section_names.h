// The names of the editor's settings sections, addressed by position.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::uninstal {

inline constexpr std::string_view kSectionNameList =
    "Options;Printing;User Tools;Window Placement;Recent Strings;Recent File List;Colors;"
    "Associations;Install";

inline constexpr std::size_t kAssociationsSection = 7;
inline constexpr std::size_t kInstallSection = 8;

// kSectionNameList split at every ';'.
std::vector<std::string> BuildSectionNames();

}  // namespace tessaro::uninstal
