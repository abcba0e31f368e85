#pragma once

/** Block, type, command and notification numbers the block editor's files share. */
namespace effect_editor
{
inline constexpr int kNone = 0xFFFF;
inline constexpr int kDesignX = 0, kDesignY = 518, kDesignWidth = 1280, kDesignHeight = 414;
inline constexpr int kControllersType = 2, kFirstModifierBlock = 3, kLastModifierBlock = 34, kPresetPedlBlock = 200;
inline constexpr int kAnalyserType = 52, kAnalyserResolution = 1;
inline constexpr int kFirstChannelCommand = 2408; // "Channel A" .. "Channel F"
inline constexpr int kGlobalBlock = 1, kControllersBlock = 2;
inline constexpr int kNoLibraryBlock = 199; // a fixed block of the preset, without library entries
inline constexpr int kPastePresetEnd = 44, kResetBlockEnd = 74;
inline constexpr int kCabNamesRefreshed = 22, kNamModelsRefreshed = 24, kUserCabImported = 82;
inline constexpr int kNamPlayerType = 60, kNamModelListBlock = 206, kManageNamCommand = 1315;
inline constexpr int kBypassAlertText = 126;
inline constexpr int kRemotePanelX = 830, kRemotePanelY = 30;
} // namespace effect_editor
