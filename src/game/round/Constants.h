#pragma once

namespace Constants {

// With fewer candidates the hint would give the location away.
inline constexpr int MIN_COUNT_LOCATIONS_FOR_HINT = 5;
inline constexpr int MaxCandidates = 20;
inline constexpr int MinPlayers = 3;
inline constexpr int MaxPlayers = 10;
inline constexpr int MaxMinutes = 30;

// The keys of the saved game settings.
namespace Settings {

inline constexpr auto Initialized = "Initialized";
inline constexpr auto Time = "Time";
inline constexpr auto AvailableLocationsCount = "AvailableLocationsCount";
inline constexpr auto PlayerCount = "PlayerCount";
inline constexpr auto SpyCount = "SpyCount";
inline constexpr auto Hint = "Hint";
inline constexpr auto GiveRoles = "GiveRoles";
inline constexpr auto PreferedLanguage = "PreferedLanguage";
inline constexpr auto SoundVolume = "SoundVolume";
inline constexpr auto Version = "Version";
inline constexpr auto LastSavedMode = "LastSavedMode";
// Reserved names that nothing reads or writes.
inline constexpr auto UserDidAReview = "UserDidAReview";
inline constexpr auto PreviousNews = "PreviousNews";
inline constexpr auto GameSettingsKey = "GameSettings";

} // namespace Settings

// The first-generation scenes.
namespace SceneNames {

inline constexpr auto Menu = "Menu";
inline constexpr auto Rules = "Rules";
inline constexpr auto Settings = "Settings";
inline constexpr auto Locations = "Locations";
inline constexpr auto AvailableLocations = "AvailableLocations";
inline constexpr auto Role = "Role";
inline constexpr auto Location = "Location";
inline constexpr auto QuestionsTime = "QuestionsTime";
inline constexpr auto Win = "Win";

} // namespace SceneNames
} // namespace Constants
