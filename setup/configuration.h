// Fixed texts of the launcher that a release may change: the window title,
// the line beside the product name and the three web hosts. All addresses
// the launcher opens are built from these and the fixed page paths.
#pragma once

namespace configuration {

constexpr const char *titre = "Verbolix 1.0";
constexpr const char *annees = "\xc2\xa9 2025 Quillworks"; // UTF-8

// The maker (shown by the web link), the publisher, the product's own site.
constexpr const char *hotefabricant = "www.quillworks.example.org";
constexpr const char *hoteediteur = "www.publisher.example.com";
constexpr const char *hoteproduit = "www.verbolix.example.net";

} // namespace configuration
