// Fixed texts of the launcher that a release may change: the window title
// and the line beside the product name. The launcher opens only pages
// shipped in the data directory.
#pragma once

namespace configuration {

constexpr const char *titre = "Verbolix 1.0";
constexpr const char *annees = "\xc2\xa9 2026 Quillworks"; // UTF-8

} // namespace configuration
