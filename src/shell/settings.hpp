// What the build carries as settings rather than code: the advert units and the web hosts of
// the outside links. CMake may set each (see CMakeLists.txt).
#pragma once

#ifndef WRENHOLT_ADVERT_START_UNIT
#define WRENHOLT_ADVERT_START_UNIT "wrenholt-start"
#endif
#ifndef WRENHOLT_ADVERT_TIMED_UNIT
#define WRENHOLT_ADVERT_TIMED_UNIT "wrenholt-timed"
#endif

#ifndef WRENHOLT_MAKER_HOST
#define WRENHOLT_MAKER_HOST ""
#endif
#ifndef WRENHOLT_STORE_HOST
#define WRENHOLT_STORE_HOST "https://apps.example"
#endif

namespace wrenholt::shell::settings {

// The interstitial asked for once per launch, at the boot frame.
inline constexpr const char* kStartAdvertUnit = WRENHOLT_ADVERT_START_UNIT;
// The interstitials asked for at fixed play-clock values.
inline constexpr const char* kTimedAdvertUnit = WRENHOLT_ADVERT_TIMED_UNIT;
// The maker's web site (walkthrough and home page) and the app store, without a trailing slash.
// With no maker's host the links are bare paths: each front end opens its own copy of the page
// (the walkthrough; for the maker's home, the game's own about page).
inline constexpr const char* kMakerHost = WRENHOLT_MAKER_HOST;
inline constexpr const char* kStoreHost = WRENHOLT_STORE_HOST;

}  // namespace wrenholt::shell::settings
