// Where the bridges look for the host's Java classes.
#pragma once

// Names the Java classes by their full paths, with slashes between packages, in the form that
// FindClass is given. The Play Services bridge uses two of them: it calls methods on
// kGooglePlayClass and registers its natives on kGooglePlayActivityClass.
inline constexpr char kUtilityClass[] = "com/vantorelteam/utility/Utility";
inline constexpr char kShareMediaClass[] = "com/vantorelteam/utility/ShareMedia";
inline constexpr char kDpiClass[] = "com/vantorelteam/utility/dpiExt";
inline constexpr char kDialogClass[] = "com/vantorelteam/utility/s3eDialog";
inline constexpr char kAdClass[] = "com/vantorelteam/utility/ads/Admob";
inline constexpr char kFlurryClass[] = "com/vantorelteam/utility/s3eFlurry";
inline constexpr char kGoogleAnalyticsClass[] = "com/vantorelteam/utility/ads/s3eGoogleAnalityc";
inline constexpr char kGooglePlayClass[] = "com/vantorelteam/services/s3eGooglePlayServices";
inline constexpr char kGooglePlayActivityClass[] = "com/vantorelteam/services/s3eGooglePlayServicesActivity";
inline constexpr char kGameCircleClass[] = "com/vantorelteam/gamecircle/s3eGameCircle";
