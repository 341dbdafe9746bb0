// The bus events by which the relay reports its progress.
#pragma once

namespace MultiplayerEvents {

// Login triggers this before it asks NakamaManager; OnLoginSuccess or OnLoginFail answers with one
// of the next two. A Login while one is under way or done triggers nothing.
inline constexpr auto LoginInitiated = "MultiplayerLoginInitiated";
inline constexpr auto LoginSuccess = "MultiplayerLoginSuccess";
inline constexpr auto LoginFailed = "MultiplayerLoginFailed";
inline constexpr auto MatchCreateInitiated = "MultiplayerMatchCreateInitiated";
inline constexpr auto MatchCreated = "MultiplayerMatchCreated";
inline constexpr auto MatchCreateFailed = "MultiplayerMatchCreateFailed";
inline constexpr auto MatchJoinInitiated = "MultiplayerMatchJoinInitiated";
inline constexpr auto MatchJoined = "MultiplayerMatchJoined";
inline constexpr auto MatchJoinFailed = "MultiplayerMatchJoinFailed";
// ReceiveError triggers this on the host alone.
inline constexpr auto MatchTerminated = "MultiplayerMatchTerminated";

} // namespace MultiplayerEvents
